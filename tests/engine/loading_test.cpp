/*
 * Drives engines through their load states and counts what is kept, requested and loaded, then
 * covers the edges: a change that needs no file, a change during a load, and faulty files. Most
 * tests use EngineRig and step frames, because a load completes only while frames run. The
 * progress test builds a Loader by hand so that it can stop a load partway. The last two check the
 * refresh pass over loaded assets and the margin beside the stage.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/device_fit.h"
#include "engine/engine_fixture.h"
#include "support/temp_folder.h"

namespace brambleroo {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// A content folder of links to the real files, any of which can be replaced.
void linkContentInto(const fs::path& folder) {
    for (const auto& entry : fs::recursive_directory_iterator(contentFolder)) {
        const fs::path twin = folder / entry.path().lexically_relative(contentFolder);
        // create_symlink does not make missing folders, so the parent has to exist first.
        fs::create_directories(twin.parent_path());
        if (entry.is_regular_file()) fs::create_symlink(entry.path(), twin);
    }
}

std::ptrdiff_t loadedCount(const Vandrix& vx) {
    return std::ranges::count_if(vx.catalogue.assL(), &AssetEntry::assLoaded);
}

TEST(Loading, EachChangeKeepsWhatIsSharedAndLoadsOnlyTheRest) {
    EngineRig rig;
    rig.start();
    EXPECT_EQ(rig.vx.catalogue.nAss(), 332U);
    EXPECT_EQ(loadedCount(rig.vx), 5);
    // One more than the assets, because a font comes as a picture and an .xml file.
    EXPECT_EQ(rig.vx.loader.numItemsToLoad(), 6);

    // kept is counted straight after the change, files is what the loader then asks for, and
    // loaded is the count one frame later. The first change goes from 5 to 211 assets, 206 new
    // ones, with 230 files, since a sheet such as gpCoin needs its .xml too.
    const struct {
        LoadState state;
        int kept, files, loaded;
    } changes[] = {
        {LoadState::menus, 5, 230, 211},  {LoadState::tempstate, 182, 1, 183},
        {LoadState::menus, 182, 45, 211}, {LoadState::optionsmenu, 29, 38, 66},
        {LoadState::menus, 29, 204, 211},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(nameOf(change.state));
        rig.vx.changeLoadState(change.state);
        // Read before a frame has run: what the new state does not want is dropped within
        // changeLoadState itself.
        EXPECT_EQ(loadedCount(rig.vx), change.kept);
        EXPECT_EQ(rig.vx.loader.numItemsToLoad(), change.files);
        rig.frames(1);
        EXPECT_EQ(loadedCount(rig.vx), change.loaded);
        EXPECT_EQ(rig.vx.loader.numLoadedItems(), change.loaded);
    }
}

TEST(Loading, OnlyTheEquippedVariantsAreLoaded) {
    EngineRig rig;
    // One variant each for jump, smash, fly and dig, in that order, as the handles below show. The
    // engine is already constructed here, so it has to read the selection when it loads.
    rig.selection = {2, 4, 1, 3};
    rig.start();
    rig.load(LoadState::menus);
    for (const char* sheet : {"gpJumpSheet2", "gpSmashAction4", "gpTransformFlyIn1", "gpTransformDigOut3"}) {
        EXPECT_TRUE(rig.vx.animSprite(sheet)) << sheet;
    }
    EXPECT_TRUE(rig.vx.sound("DigAction3_2"));
    EXPECT_FALSE(rig.vx.sound("DigAction1_2"));
    EXPECT_FALSE(rig.vx.animSprite("gpJumpSheet1"));
}

TEST(Loading, AChangeThatNeedsNoFileCompletesLikeAnyOther) {
    EngineRig rig;
    rig.start();
    int completions = 0;
    rig.vx.changeLoadState(LoadState::none, [&] { ++completions; });
    // The action is not called from inside changeLoadState, even with nothing to wait for.
    EXPECT_EQ(completions, 0);
    rig.frames(3);
    EXPECT_EQ(completions, 1);
    // With no files at all, progress still has to come out as 1.
    EXPECT_EQ(rig.vx.loader.loadingProgress(), 1);
    EXPECT_EQ(rig.vx.refreshPass.numAssetsToRefresh(), 3U);
}

TEST(Loading, AChangeDuringALoadOnlyReplacesItsAction) {
    EngineRig rig;
    std::string called;
    rig.vx.init([&] { called += "first"; });
    // The load from init() is still under way. It runs to its end with its own five assets, not
    // the 211 of the menus, and only the second action is called.
    rig.vx.changeLoadState(LoadState::menus, [&] { called += "second"; });
    rig.frames(3);
    EXPECT_EQ(called, "second");
    EXPECT_EQ(loadedCount(rig.vx), 5);
}

TEST(Loading, ProgressFollowsASquareCurve) {
    // A single worker takes the files one at a time, so the three good pictures are dealt with
    // before the missing one.
    Workers worker(1);
    Files files(worker, contentFolder);
    Timeline timeline;
    const EngineSettings settings;
    Catalogue catalogue(4);
    for (const char* handle : {"gpPause", "mnExit", "mnRate", "missing"}) {
        catalogue.addAsset(
            {handle, AssetType::graphic, "Art", handle, /*assRefresh=*/true, false, /*assWanted=*/true});
    }
    Loader loader(catalogue, files, timeline, settings);
    loader.executeLoad([] {});
    worker.wait();
    EXPECT_THROW(worker.deliver(), std::runtime_error);  // which leaves the load standing after three files
    EXPECT_EQ(loader.loadingProgress(), 0.25);
}

TEST(Loading, AMissingOrBrokenFileEndsTheGameByName) {
    const struct {
        const char* file;
        const char* content;  // null: the file is missing
    } faults[] = {
        {"Art/LoadingBar.png", nullptr},
        {"Art/LoadingBar.png", "no picture"},
        {"Sounds/MenuMusic.mp3", "no sound"},
        {"Font/VxDebugFont.xml", nullptr},
        {"Font/VxDebugFont.xml", "<font><sprite"},
        {"Font/VxDebugFont.xml", "<font><sprite w='1' h='1'/></font>"},
        {"Art/gpCoin.xml", "<sheet/>"},
        {"Art/gpCoin.xml", "<sheet><sprite w='99999' h='-4'/></sheet>"},
    };
    for (const auto& [file, content] : faults) {
        const TempFolder folder;
        linkContentInto(folder.path());
        const fs::path broken = folder.path() / "BUNDLED_CONTENT" / file;
        // The link has to go before the new text is written, because opening it for writing would
        // follow it and overwrite the real content file.
        fs::remove(broken);
        if (content) std::ofstream(broken) << content;

        EngineRig rig({.settings = {.serverAddress = "", .contentFolder = folder.path()}});
        // Covers both steps, since some of these files are read at the start and others only for
        // the menus.
        const auto loadMenus = [&] {
            rig.start();
            rig.load(LoadState::menus);
        };
        EXPECT_THAT(loadMenus, testing::ThrowsMessage<std::runtime_error>(HasSubstr(file)));
    }
}

TEST(RefreshPass, TouchesTenEntriesInFrame22AndEvery21stAfter) {
    EngineRig rig;
    rig.start();
    rig.load(LoadState::optionsmenu);
    // Starting and loading have used two frames, so 19 more make frame 21, with nothing touched
    // yet. Frames 22 and 43 touch ten entries each. Four more rounds of 21 frames bring the count
    // to 60, which wraps at 58 entries to 2.
    for (const auto& [frames, playhead] : {std::pair{19, 0U}, {1, 10U}, {20, 10U}, {1, 20U}, {21 * 4, 2U}}) {
        rig.frames(frames);
        EXPECT_EQ(rig.vx.refreshPass.assetRefreshPlayhead(), playhead);  // of 58 entries
    }
}

TEST(DeviceFit, GivesTheMarginBesideTheStage) {
    EXPECT_NEAR(EngineRig().vx.screenRatioOffsetTopOrLeft, 341.33, 0.01);
    EXPECT_EQ(sideMargin({}, {768, 1024}), 0);
    // A screen too narrow for the stage gives a negative margin; it is not cut off at 0.
    EXPECT_EQ(sideMargin({}, {768, 960}), -64);
    EXPECT_EQ(sideMargin({}, {2160, 3840}), 0);
    EXPECT_EQ(sideMargin({.appleOrAndroid = DeviceFamily::android}, {1280, 768}), 256);
    EXPECT_EQ(sideMargin({.landscapeOrPortrait = Orientation::portrait}, {1024, 1024}), 256);
    EXPECT_EQ(sideMargin({.ignoreDisplaySize = true}, {720, 1280}), 0);
}

}  // namespace
}  // namespace brambleroo
