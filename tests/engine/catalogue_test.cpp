/*
 * Checks how the asset table is filled and what the engine hands out from it. Two tests work on a
 * bare Catalogue: they add rows and read the table back without loading a file. The third drives a
 * whole engine through EngineRig and asks for assets by handle as the load state changes. Row
 * order is part of what is checked, as is the difference between a handle and the file it is read
 * from.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/engine_fixture.h"

namespace brambleroo {
namespace {

// Uniqueness follows from two counts: the set holds 332 different handles, and the kinds add up to
// 121 + 71 + 3 + 137 = 332 rows, which leaves no room for a second row with the same handle.
TEST(Catalogue, HoldsEachAssetOnceInTheFolderOfItsKindAndInItsBlock) {
    Catalogue catalogue(2000);
    declareAssets(catalogue);

    std::map<AssetType, int> kinds;
    std::set<std::string> handles;
    for (const AssetEntry& row : catalogue.assL()) {
        SCOPED_TRACE(row.assHandle);
        ++kinds[row.assType];
        handles.insert(row.assHandle);
        // Still pictures and animated sheets share one folder; fonts and sounds have their own.
        const std::string folder = row.assType == AssetType::font    ? "Font"
                                   : row.assType == AssetType::sound ? "Sounds"
                                                                     : "Art";
        EXPECT_EQ(row.assFolder, folder);
        // A file is named after its handle, with one exception: Track8_2 is a second sound read
        // from the file of Track8_1.
        EXPECT_EQ(row.assFileName, row.assHandle == "Track8_2" ? "Track8_1" : row.assHandle);
    }
    EXPECT_EQ(handles.size(), 332U);
    EXPECT_THAT(kinds, testing::ElementsAre(
                           testing::Pair(AssetType::graphic, 121), testing::Pair(AssetType::animSprite, 71),
                           testing::Pair(AssetType::font, 3), testing::Pair(AssetType::sound, 137)));

    // The first and last row of each block, and a few turns inside them, in the order of the files' requests.
    const char* const landmarks[] = {"VxDebugFont",
                                     "gpStageMessageFont",
                                     "LoadingScreen",
                                     "LoadingBar",
                                     "StageSoundButton",
                                     "CoinSound19",
                                     "CustomizeReturn",
                                     "Dig",
                                     "DigAction4_2",
                                     "DummyTimingTrack",
                                     "Track1_2",
                                     "Trick8_6",
                                     "Transform",
                                     "mnSpotlight",
                                     "mnCloud2",
                                     "gpBackground1",
                                     "gpMidground4",
                                     "gpObstacleSmashBig1",
                                     "gpObstacleSmashSmall5",
                                     "gpJumpSheet1",
                                     "gpDigSheet4",
                                     "gpTransformJumpIn1",
                                     "gpTransformDigIn4",
                                     "gpTransformJumpOut1",
                                     "gpTransformDigOut4",
                                     "Spirals",
                                     "Stars",
                                     "gpJumpAction1",
                                     "gpSmashAction1",
                                     "gpDigAction4",
                                     "mnGameOver",
                                     "mnSoundOn",
                                     "gpJumpActive",
                                     "gpDigInactiveNoArrow",
                                     "gpObstacleJump",
                                     "gpGround4",
                                     "gpPause",
                                     "gpCoin",
                                     "goScreen",
                                     "goStar",
                                     "gpStageMessage1",
                                     "gpStageMessage7",
                                     "gpMultiplier",
                                     "BigCoin5x",
                                     "omBuyCoins",
                                     "omGetMoreText"};
    std::vector<std::size_t> rows;
    for (const char* handle : landmarks) {
        const auto row = std::ranges::find(catalogue.assL(), handle, &AssetEntry::assHandle);
        // Ends the test at a missing handle, since the end position would otherwise go into the
        // list as if it were a row.
        ASSERT_NE(row, catalogue.assL().end()) << handle;
        rows.push_back(static_cast<std::size_t>(row - catalogue.assL().begin()));
    }
    // The landmarks are all different, so sorted rows mean that each block starts after the one
    // before it. Moving a block in declareAssets breaks this even when the counts still agree.
    EXPECT_TRUE(std::ranges::is_sorted(rows));
    EXPECT_EQ(rows.front(), 0U);
    EXPECT_EQ(rows.back(), 331U);
    // The last landmark but one opens the final block at row 299, which therefore spans 33 rows,
    // 299 to 331.
    EXPECT_EQ(rows[std::size(landmarks) - 2], 331U - 32);
}

TEST(Catalogue, ARedeclaredHandleLeadsToTheNewRowAndAnUnknownOneFlagsNothing) {
    Catalogue catalogue(3);
    // Gives the rows "twice", "other", "twice", read from the files first, other and second. The
    // std::string makes the comparison one of text; two char pointers would compare addresses.
    for (const char* file : {"first", "other", "second"}) {
        catalogue.addAsset(
            {file == std::string("other") ? "other" : "twice", AssetType::graphic, "Art", file});
    }
    catalogue.addAssetToLoadList("twice");
    // An unknown handle is passed over without an exception.
    catalogue.addAssetToLoadList("nowhere");
    // The first row stays in the table but can no longer be reached by its handle, so only the
    // third is flagged.
    EXPECT_THAT(catalogue.assL(), testing::ElementsAre(testing::Field(&AssetEntry::assWanted, false),
                                                       testing::Field(&AssetEntry::assWanted, false),
                                                       testing::Field(&AssetEntry::assWanted, true)));
    // The three rows fill the capacity given above, and a fourth is refused instead of making the
    // table grow.
    EXPECT_THROW(catalogue.addAsset({"more", AssetType::graphic, "Art", "more"}), std::length_error);
}

TEST(Loading, PublishesNothingBeforeItsLoadAndNothingOnceUnloaded) {
    EngineRig rig;
    rig.vx.init({});
    // init() only starts the load. Its results are published while a frame runs, so the handle
    // gives nothing until then.
    EXPECT_FALSE(rig.vx.graphic("LoadingBar"));
    rig.frames(1);
    EXPECT_TRUE(rig.vx.graphic("LoadingBar"));

    rig.load(LoadState::menus);
    const SoundClipPtr track8To1 = rig.vx.sound("Track8_1");
    const SoundClipPtr track8To2 = rig.vx.sound("Track8_2");  // from the same file, but a sound of its own
    // Compares the pointers, so one clip shared by both handles would fail even though the two
    // sound the same.
    EXPECT_TRUE(track8To1 && track8To2 && track8To1 != track8To2);
    EXPECT_TRUE(rig.vx.animSprite("gpCoin"));

    rig.load(LoadState::optionsmenu);
    // Fails if even one of the three is still handed out after the change.
    EXPECT_FALSE(rig.vx.animSprite("gpCoin") || rig.vx.sound("Track8_1") || rig.vx.graphic("gpPause"));
    // LoadingBar was loaded at the start and is still there two changes later, beside what the
    // options menu brought in.
    EXPECT_TRUE(rig.vx.graphic("omBuyCoins") && rig.vx.graphic("LoadingBar"));
}

}  // namespace
}  // namespace brambleroo
