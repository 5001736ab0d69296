/*
 * Checks the way from a server's record and a game's downloaded files to what a card shows. A
 * record is first read into a reply, which bounds its lists and texts, then assembled with the
 * files into content, from which pictures are cut. Most tests change one thing in a valid sample,
 * so that a refusal or a difference can be traced to it. Numbered pixels tell which frame a
 * picture was cut from.
 */
#include "network/gamebox/card_content.h"

#include <gmock/gmock.h>

#include <numeric>

#include "network/gamebox/card_pictures.h"
#include "network/gamebox/sample_game.h"
#include "platform/display/png.h"
#include "platform/files/disk.h"
#include "platform/text/rich_text.h"
#include "support/packed_picture.h"

namespace brambleroo {
namespace {

using protocol::Form;
using testing::ElementsAre;

// One row of one-pixel frames; each pixel is its frame's number, counted from 1.
DownloadedSheet numberedSheet(int frames) {
    // Three frames give the pixels 1, 2 and 3, cut at x = 0, 1 and 2. Counting from 1 keeps every
    // frame distinct from the placeholder.
    Picture pixels(frames, 1);
    std::iota(pixels.editPixels().begin(), pixels.editPixels().end(), 1);
    DownloadedSheet sheet{packedPicture(pixels), {}};
    for (int x = 0; x < frames; ++x) sheet.frames.push_back({{x, 0, 1, 1}, 0, 0, 1, 1});
    return sheet;
}

// The tests rely on these numbers of frames: three achievements, so that 2 is the last valid
// index, and six items.
GameFiles sampleFiles() {
    return {.icon = packedPicture(Picture(1, 1)),
            .achievements = numberedSheet(3),
            .inventory = numberedSheet(6),
            .blankAchievement = packedPicture(Picture(1, 1))};
}

// Only for changes that reading accepts, since value() throws on a refused record. Tests of such
// refusals call GameBoxReply::read themselves.
GameBoxReply record(const Form& changes = {}) {
    return GameBoxReply::read(sampleGame(changes)).value();
}

// Which frame a picture is, packed over black; the placeholder is 0.
Picture::Pixel number(const PicturePtr& picture) {
    // The mask drops the top eight bits, leaving the colour bits that hold the number.
    return picture->pixel(0, 0) & 0xFFFFFF;
}

TEST(CardContent, ShowsEarnedAchievementsAndOwnedItemsAlone) {
    // Both strings are shorter than their lists. An "x" does not count as earned, and an item past
    // the end of its flags is not owned: "0101" gives items 1 and 3 alone.
    const Form shortFlags{{"achievementArray", "1x"}, {"inventoryArray", "0101"}};
    const CardContent content = CardContent::assemble(record(shortFlags), sampleFiles()).value();
    CardPictures pictures(content);
    std::vector<Picture::Pixel> medallions;
    for (const std::size_t shown : content.medallions)
        medallions.push_back(number(pictures.achievement(shown)));
    EXPECT_THAT(medallions, ElementsAre(1, 0, 0, 1, 0, 0, 1, 0, 0));
    EXPECT_THAT(content.ownedItems, ElementsAre(1, 3));
    // The argument is a place in the list of owned items, not an item's own index: place 1 holds
    // item 3, whose frame has the number 4.
    EXPECT_EQ(number(pictures.ownedItem(1)), 4);
    // The text stays in the reply although this achievement has no flag.
    EXPECT_EQ(content.reply.achievementsText.at(2), "Third");
}

TEST(CardContent, HasNoMoreEntriesOrItemsThanFramesOrThanAreCounted) {
    // The achievement count is the highest that reading accepts, yet the sheet's three frames
    // decide. Likewise eight item flags come down to six frames. The ".9" does not push the item
    // count over its bound, whereas a whole one more is refused.
    const Form boastful{{"numOfAchievements", std::to_string(GameBoxReply::mostAchievements)},
                        {"numOfInventory", std::to_string(GameBoxReply::mostInventoryItems) + ".9"},
                        {"inventoryArray", "11111111"}};
    const CardContent content = CardContent::assemble(record(boastful), sampleFiles()).value();
    EXPECT_EQ(content.achievementCount(), 3U);
    EXPECT_EQ(content.ownedItems.size(), 6U);

    // The count cuts off the sample's flags: two of the first three items are owned. A negative
    // count or one that is no number leaves no items, but does not refuse the card.
    for (const auto& [count, owned] : {std::pair{"3", 2U}, {"-1", 0U}, {"many", 0U}}) {
        EXPECT_EQ(
            CardContent::assemble(record({{"numOfInventory", count}}), sampleFiles())->ownedItems.size(),
            owned);
    }
}

TEST(CardContent, RefusesARecordThatDoesNotFit) {
    // These pass reading and fail only when assembled, where the parts must fit each other. There
    // must be nine highlights, each a plain index from 0 to 2 here; "01" is refused although 1
    // would be in range. Two texts leave highlight 2 without one, and a count of 0 leaves every
    // highlight without an achievement.
    const Form faults{{"highlightedAchievements", "0|1|2|0|1|2|0|1"},
                      {"highlightedAchievements", "0|1|2|0|1|2|0|1|3"},
                      {"highlightedAchievements", "0|1|2|0|1|2|0|1|-1"},
                      {"highlightedAchievements", "0|1|2|0|1|2|0|1|01"},
                      {"achievementText", "First|Second"},
                      {"numOfAchievements", "0"}};
    for (const auto& fault : faults) {
        EXPECT_FALSE(CardContent::assemble(record({fault}), sampleFiles())) << fault.second;
    }
    EXPECT_FALSE(GameBoxReply::read({{"result", "Unknown game"}}));
    // The last is a real picture, refused for its size of 2,000,000 pixels.
    for (const std::string& notAPicture :
         {std::string(), std::string("<svg/>"), packedPicture(Picture(2000, 1000))}) {
        GameFiles files = sampleFiles();
        files.inventory.png = notAPicture;
        EXPECT_FALSE(CardContent::assemble(record(), std::move(files))) << notAPicture.size();
    }
}

// A card whose only achievement, shown on every medallion, is cut from `sheet` by `frame`.
std::optional<CardContent> oneAchievement(DownloadedSheet sheet, const SheetFrame& frame) {
    // With a single frame only index 0 is valid, so all nine highlights must be 0 or the card
    // would be refused.
    sheet.frames = {frame};
    GameFiles files = sampleFiles();
    files.achievements = std::move(sheet);
    return CardContent::assemble(record({{"highlightedAchievements", "0|0|0|0|0|0|0|0|0"}}),
                                 std::move(files));
}

TEST(SheetCutting, RestoresATrimmedFrameAndLeavesOutWhatLiesBeyondTheSheet) {
    // The sheet is 4 x 1, so of the huge cut only the pixels at x = 2 and 3 exist, numbered 3 and
    // 4. The offset (1, 2) puts them at (1, 2) and (2, 2) of a 5 x 4 picture.
    const CardContent content =
        oneAchievement(numberedSheet(4), {{2, 0, 2'000'000'000, 9}, 1, 2, 5, 4}).value();
    const PicturePtr frame = CardPictures(content).achievement(0);
    EXPECT_EQ(frame->width(), 5);
    EXPECT_EQ(frame->height(), 4);
    EXPECT_EQ(frame->pixel(1, 2) & 0xFFFFFF, 3U);
    EXPECT_EQ(frame->pixel(2, 2) & 0xFFFFFF, 4U);
    // Of 20 pixels, two are filled. The rest are compared without the mask, so their top bits must
    // be 0 as well.
    EXPECT_EQ(std::ranges::count(frame->pixels(), 0U), 18);
}

TEST(SheetCutting, RefusesFramesOfAbsurdSize) {
    const auto frame = [](int width, int height) { return SheetFrame{{0, 0, 1, 1}, 0, 0, width, height}; };
    // The product of the third size, 4 x 10^18, is far beyond an int. The last has only 2,049
    // pixels, so a side is bounded by itself too; the next test accepts one of 2,000.
    for (const SheetFrame& absurd :
         {frame(0, 5), frame(5, -5), frame(2'000'000'000, 2'000'000'000), frame(1, 2049)}) {
        EXPECT_FALSE(oneAchievement(numberedSheet(1), absurd)) << absurd.untrimmedWidth;
    }
}

// Each picture is kept at the size at which it is drawn.
TEST(SheetCutting, APictureLargerThanItsRoomIsFittedIntoItKeepingItsShape) {
    struct Case {
        int width, height;
        int fittedWidth, fittedHeight;
    };
    // The longer side becomes 114 and the other is scaled alike and rounded down: 1024 x 114 /
    // 1280 = 91.2 gives 91, and 500 x 114 / 2000 = 28.5 gives 28. What already fits is not
    // enlarged.
    for (const auto& [width, height, fittedWidth, fittedHeight] :
         {Case{1280, 1024, 114, 91}, Case{500, 2000, 28, 114}, Case{114, 114, 114, 114},
          Case{60, 20, 60, 20}}) {
        const CardContent content =
            oneAchievement(numberedSheet(1), {{0, 0, 1, 1}, 0, 0, width, height}).value();
        const PicturePtr frame = CardPictures(content).achievement(0);
        EXPECT_EQ(frame->width(), fittedWidth) << width << " x " << height;
        EXPECT_EQ(frame->height(), fittedHeight) << width << " x " << height;
    }
    const PicturePtr icon = fittedInto(std::make_shared<Picture>(1280, 1024), cardRoom::icon, cardRoom::icon);
    EXPECT_EQ(icon->width(), 200);
    EXPECT_EQ(icon->height(), 160);
}

// A list of n entries.
std::string listOf(std::size_t entries) {
    // Separators alone make empty entries, so "||" is a list of three. The number must be at least
    // 1, as 0 - 1 would wrap round to the largest size.
    return std::string(entries - 1, '|');
}

TEST(GameBoxReply, CountsAndListsBeyondWhatACardCanShowAreABadReply) {
    const std::size_t achievements = GameBoxReply::mostAchievements;
    const std::size_t items = GameBoxReply::mostInventoryItems;
    const std::size_t statistics = GameBoxReply::mostStatistics;
    const std::pair<const char*, std::size_t> bounds[] = {
        {"highlightedAchievements", achievements},
        {"achievementText", achievements},
        {"gameStats", statistics},
        {"gameStatTitle", statistics},
    };
    // Each list is tried at its bound and one entry past it, which pins the bound exactly.
    for (const auto& [key, most] : bounds) {
        EXPECT_TRUE(GameBoxReply::read(sampleGame({{key, listOf(most)}}))) << key;
        EXPECT_FALSE(GameBoxReply::read(sampleGame({{key, listOf(most + 1)}}))) << key;
    }
    // Flags have no separators: each character is an entry, so the length is what is bounded.
    for (const auto& [key, most] : {std::pair{"achievementArray", achievements}, {"inventoryArray", items}}) {
        EXPECT_TRUE(GameBoxReply::read(sampleGame({{key, std::string(most, '1')}}))) << key;
        EXPECT_FALSE(GameBoxReply::read(sampleGame({{key, std::string(most + 1, '1')}}))) << key;
    }
    for (const auto& [key, most] :
         {std::pair{"numOfAchievements", achievements}, {"numOfInventory", items}}) {
        EXPECT_FALSE(GameBoxReply::read(sampleGame({{key, std::to_string(most + 1)}}))) << key;
        // Read only as far as its first digit, this would pass as 9.
        EXPECT_FALSE(GameBoxReply::read(sampleGame({{key, "9e99"}}))) << key;
    }
}

TEST(GameBoxReply, KeepsOfEachTextNoMoreThanACardCanShow) {
    const std::string endless(100'000, 'w');
    // The lists are as long as reading accepts, so that what is tested is cutting and not refusal.
    // Six of the texts have 100,000 bytes each.
    const GameBoxReply kept =
        record({{"gameTitle", endless},
                {"timeStamp", endless},
                {"achievementText", endless + "|" + endless + "|" + endless},
                {"gameStats", listOf(GameBoxReply::mostStatistics)},
                {"gameStatTitle", endless + "|" + listOf(GameBoxReply::mostStatistics - 1)}});
    for (const std::string* text :
         {&kept.gameTitle, &kept.timeStamp, &kept.achievementsText.at(2), &kept.gameStatsTitle.at(0)}) {
        EXPECT_LE(text->size(), longestText + 4);
    }
    // A list within its bound is accepted whole, but only ten entries of it are kept.
    EXPECT_EQ(kept.gameStatsStat.size(), 10U);
    EXPECT_EQ(kept.gameStatsTitle.size(), 10U);
    EXPECT_LT(kept.bytes(), 5 * longestText + 10'000);
}

TEST(GameBoxReply, ListsTenStatisticsAtMostAndAMissingValueAsEmpty) {
    // The titles decide the number of lines. The eleventh, "k", is dropped, and the sample's two
    // values leave c to j empty.
    EXPECT_EQ(record({{"gameStatTitle", "a|b|c|d|e|f|g|h|i|j|k"}}).statisticsText(),
              "a: 12 m\nb: 34\nc: \nd: \ne: \nf: \ng: \nh: \ni: \nj: ");
    // An empty list of titles still counts as one empty title, which takes the first value; the
    // second has no line.
    EXPECT_EQ(record({{"gameStatTitle", ""}}).statisticsText(), ": 12 m");
}

TEST(GameBoxReply, PicksTheStoreOfTheDevice) {
    const auto link = [](const char* system, const char* type) {
        return record().storeLink({system, "", type});
    };
    EXPECT_EQ(link("apple", "mobile"), "https://apple.example/phone");
    EXPECT_EQ(link("apple", "tablet"), "https://apple.example/tablet");
    EXPECT_EQ(link("android", "mobile"), "https://android.example/phone");
    EXPECT_EQ(link("android", "tablet"), "https://android.example/tablet");
    // An unknown type of device gets no link, and does not fall back to the phone's.
    EXPECT_EQ(link("android", "watch"), "");
}

}  // namespace
}  // namespace brambleroo
