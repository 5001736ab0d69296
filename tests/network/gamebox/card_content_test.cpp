#include "network/gamebox/card_content.h"

#include <gmock/gmock.h>

#include <numeric>

#include "network/gamebox/sample_game.h"

namespace brambleroo {
namespace {

using protocol::Form;
using testing::ElementsAre;

// One row of one-pixel frames; each pixel is its frame's number, counted from 1.
DownloadedSheet numberedSheet(int frames) {
    auto pixels = std::make_shared<Picture>(frames, 1);
    std::iota(pixels->editPixels().begin(), pixels->editPixels().end(), 1);
    DownloadedSheet sheet{pixels, {}};
    for (int x = 0; x < frames; ++x) sheet.frames.push_back({{x, 0, 1, 1}, 0, 0, 1, 1});
    return sheet;
}

GameFiles sampleFiles() {
    return {.achievements = numberedSheet(3),
            .inventory = numberedSheet(6),
            .blankAchievement = std::make_shared<Picture>(1, 1)};
}

GameBoxReply record(const Form& changes = {}) {
    return GameBoxReply::read(sampleGame(changes)).value();
}

// Which frame each picture is; the placeholder is 0.
std::vector<Picture::Pixel> numbers(const auto& pictures) {
    std::vector<Picture::Pixel> found;
    for (const PicturePtr& picture : pictures) found.push_back(picture->pixel(0, 0));
    return found;
}

TEST(CardContent, ShowsEarnedAchievementsAndOwnedItemsAlone) {
    const Form shortFlags{{"achievementArray", "1x"}, {"inventoryArray", "0101"}};
    const CardContent content = CardContent::assemble(record(shortFlags), sampleFiles()).value();
    EXPECT_THAT(numbers(content.medallions), ElementsAre(1, 0, 0, 1, 0, 0, 1, 0, 0));
    EXPECT_THAT(numbers(content.ownedItems), ElementsAre(2, 4));
    EXPECT_EQ(content.achievements.at(2).text, "Third");
}

TEST(CardContent, HasNoMoreEntriesOrItemsThanFramesOrThanAreCounted) {
    const Form boastful{{"numOfAchievements", std::to_string(GameBoxReply::mostAchievements)},
                        {"numOfInventory", std::to_string(GameBoxReply::mostInventoryItems) + ".9"},
                        {"inventoryArray", "11111111"}};
    const CardContent content = CardContent::assemble(record(boastful), sampleFiles()).value();
    EXPECT_EQ(content.achievements.size(), 3U);
    EXPECT_EQ(content.ownedItems.size(), 6U);

    for (const auto& [count, owned] : {std::pair{"3", 2U}, {"-1", 0U}, {"many", 0U}}) {
        EXPECT_EQ(
            CardContent::assemble(record({{"numOfInventory", count}}), sampleFiles())->ownedItems.size(),
            owned);
    }
}

TEST(CardContent, RefusesARecordThatDoesNotFit) {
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
}

TEST(SheetCutting, RestoresATrimmedFrameAndLeavesOutWhatLiesBeyondTheSheet) {
    DownloadedSheet sheet = numberedSheet(4);
    sheet.frames = {{{2, 0, 2'000'000'000, 9}, 1, 2, 5, 4}};
    const PicturePtr frame = sheet.cut(1).value().at(0);
    EXPECT_EQ(frame->width(), 5);
    EXPECT_EQ(frame->height(), 4);
    EXPECT_EQ(frame->pixel(1, 2), 3U);
    EXPECT_EQ(frame->pixel(2, 2), 4U);
    EXPECT_EQ(std::ranges::count(frame->pixels(), 0U), 18);
}

TEST(SheetCutting, RefusesFramesOfAbsurdSize) {
    const auto frame = [](int width, int height) { return SheetFrame{{0, 0, 1, 1}, 0, 0, width, height}; };
    for (const SheetData& frames :
         {SheetData{frame(0, 5)}, SheetData{frame(5, -5)}, SheetData{frame(2'000'000'000, 2'000'000'000)},
          SheetData(1000, frame(2000, 2000))}) {
        EXPECT_FALSE((DownloadedSheet{numberedSheet(1).pixels, frames}.cut(frames.size())));
    }
}

// A list of n entries.
std::string listOf(std::size_t entries) {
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
    for (const auto& [key, most] : bounds) {
        EXPECT_TRUE(GameBoxReply::read(sampleGame({{key, listOf(most)}}))) << key;
        EXPECT_FALSE(GameBoxReply::read(sampleGame({{key, listOf(most + 1)}}))) << key;
    }
    for (const auto& [key, most] : {std::pair{"achievementArray", achievements}, {"inventoryArray", items}}) {
        EXPECT_TRUE(GameBoxReply::read(sampleGame({{key, std::string(most, '1')}}))) << key;
        EXPECT_FALSE(GameBoxReply::read(sampleGame({{key, std::string(most + 1, '1')}}))) << key;
    }
    for (const auto& [key, most] :
         {std::pair{"numOfAchievements", achievements}, {"numOfInventory", items}}) {
        EXPECT_FALSE(GameBoxReply::read(sampleGame({{key, std::to_string(most + 1)}}))) << key;
        EXPECT_FALSE(GameBoxReply::read(sampleGame({{key, "9e99"}}))) << key;
    }
}

TEST(GameBoxReply, ListsTenStatisticsAtMostAndAMissingValueAsEmpty) {
    EXPECT_EQ(record({{"gameStatTitle", "a|b|c|d|e|f|g|h|i|j|k"}}).statisticsText(),
              "a: 12 m\nb: 34\nc: \nd: \ne: \nf: \ng: \nh: \ni: \nj: ");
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
    EXPECT_EQ(link("android", "watch"), "");
}

}  // namespace
}  // namespace brambleroo
