/*
 * Loads the complete catalogue from the content folder through the engine's own Loader, then
 * checks the decoded assets: counts by kind, duplicate files, picture sizes, sheet cells and frame
 * counts, and sound levels. The Content fixture does the loading in its constructor, so each of
 * its tests starts from a freshly finished catalogue. Picture sizes are turned from pixels into
 * stage units with containerScaler before they are compared with a rectangle. The last test needs
 * no catalogue and adds up file sizes on disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>

#include "engine/animals.h"
#include "engine/assets/loader.h"
#include "engine/device_fit.h"
#include "platform/files/disk.h"
#include "support/game_setup.h"

namespace brambleroo {
namespace {

// The whole catalogue, loaded at once; a file that does not decode throws.
class Content : public testing::Test {
protected:
    // The loader, files and workers are locals, so the load has to be complete before the
    // constructor returns. The catalogue is a member and keeps the assets.
    Content() {
        declareAssets(catalogue);
        // Marks the rows by hand, where a load state would want only a part of them.
        for (AssetEntry& row : catalogue.assL()) row.assWanted = true;
        Workers workers(4);
        Files files(workers, contentFolder);
        Timeline timeline;
        Loader loader(catalogue, files, timeline, settings);
        loader.executeLoad([] {});
        // wait() lets the workers finish first; deliver() then hands their results to the loader
        // on this thread, and throws here if a file failed.
        workers.wait();
        workers.deliver();
    }

    AnimSourcePtr sheet(const std::string& handle) const { return catalogue.find<AnimSourcePtr>(handle); }

    // Only the picture's size is scaled; the place is taken as stage units already.
    Rect pictureAt(const std::string& handle, Point place = {}) const {
        const PicturePtr picture = catalogue.find<PicturePtr>(handle);
        return {place.x, place.y, picture->width() * containerScaler, picture->height() * containerScaler};
    }

    // Pieces are numbered from 1 in the order of the places, so seven places for
    // "gpObstacleSmashBig" read gpObstacleSmashBig1 to gpObstacleSmashBig7.
    Rect stackOf(const std::string& stem, std::initializer_list<Point> places) const {
        Rect stack;
        for (int piece = 0; const Point place : places)
            stack = stack.united(pictureAt(stem + std::to_string(++piece), place));
        return stack;
    }

    // Has to stand before the catalogue, which takes its capacity from it.
    EngineSettings settings;
    Catalogue catalogue{settings.maxAssets};
};

// The tolerance is one picture pixel in stage units, which leaves room for sizes rounded to whole
// pixels.
void expectSize(const Rect& rect, Size size) {
    EXPECT_NEAR(rect.width, size.width, containerScaler);
    EXPECT_NEAR(rect.height, size.height, containerScaler);
}

// The larger of the two channels' absolute peaks over the whole clip; 0 for pure silence.
float peakOf(const SoundClip& clip) {
    std::vector<Sample> samples(clip.length());
    clip.stream()->read(samples);
    float peak = 0;
    for (const Sample& sample : samples)
        peak = std::max({peak, std::abs(sample.left), std::abs(sample.right)});
    return peak;
}

TEST_F(Content, HasEveryKindInFullAndNoFileIsACopyOfAnother) {
    std::map<AssetType, int> counts;
    std::map<std::string, std::string> pathsByContent;
    for (const AssetEntry& row : catalogue.assL()) {
        // Adds 0 for a row that did not load, so the counts below check the loading as well as the
        // declarations.
        counts[row.assType] += row.assLoaded();
        const std::string path = row.path(row.assType == AssetType::sound ? ".mp3" : ".png");
        // emplace keeps the first path stored for a content. A copy under another name gets that
        // earlier path back and fails, while two rows that share one file, as Track8_1 and
        // Track8_2 do, compare equal.
        EXPECT_EQ(pathsByContent.emplace(readFile(contentFolder / path).value(), path).first->second, path);
    }
    using enum AssetType;
    EXPECT_EQ(counts, (std::map<AssetType, int>{{graphic, 121}, {animSprite, 71}, {font, 3}, {sound, 137}}));
}

TEST_F(Content, HazardsAndGroundHaveTheSizesThatMakeTheRunWinnable) {
    const std::map<std::string, Size> sizes{
        {"gpGround1", {1600, 800}},      {"gpGround2", {2400, 800}},     {"gpGround3", {2400, 800}},
        {"gpGround4", {2400, 800}},      {"gpObstacleJump", {700, 380}}, {"gpObstacleDig1", {1200, 1200}},
        {"gpObstacleDig2", {1200, 400}},
    };
    for (const auto& [handle, size] : sizes) {
        SCOPED_TRACE(handle);
        expectSize(pictureAt(handle), size);
    }
    expectSize(stackOf("gpObstacleSmashBig",
                       {{0, 0}, {155, 156}, {0, 519}, {184, 375}, {267, 544}, {352, 576}, {20, 600}}),
               {500, 700});
    expectSize(stackOf("gpObstacleSmashSmall", {{0, 0}, {18, 181}, {-66, 257}, {170, 301}, {-45, 340}}),
               {400, 440});

    const PixelRect coin = sheet("gpCoin")->sheetData.front().area;
    EXPECT_EQ(std::pair(coin.width, coin.height), std::pair(39, 39));
    // The first frame may be at most 3 pixels on its longer side, so a sprite resting on it shows
    // next to nothing.
    const PixelRect hiddenSpiral = sheet("Spirals")->sheetData.front().area;
    EXPECT_LE(std::max(hiddenSpiral.width, hiddenSpiral.height), 3);
}

TEST_F(Content, EveryAnimalsSheetsOpenWithItsCellAndHaveTheFramesThatTheRunShows) {
    constexpr int cellHeights[animalCount][variantCount]{
        {92, 95, 118, 78}, {92, 102, 104, 99}, {64, 130, 48, 125}, {70, 47, 85, 99}};
    constexpr int leastActionFrames[animalCount]{18, 16, 15, 8};
    for (int index = 0; index < animalCount * variantCount; ++index) {
        // Animals count from 0 and variants from 1. With four variants, index 6 is animal 1,
        // variant 3, whose cell height is cellHeights[1][2], or 104.
        const AnimalVariant variant{index / variantCount, index % variantCount + 1};
        // The width comes from the run loop itself; it only has to lie in a range, but the
        // variant's other sheets must then match it.
        const int width = sheet(variant.runLoop())->sheetData.front().area.width;
        const int height = cellHeights[variant.animal][variant.variant - 1];
        EXPECT_TRUE(width >= 80 && width <= 114) << variant.runLoop();
        EXPECT_GE(sheet(variant.action())->numberFrames(), leastActionFrames[variant.animal])
            << variant.action();
        for (const std::string& handle :
             {variant.runLoop(), variant.action(), variant.transformIn(), variant.transformOut()}) {
            const SheetFrame& cell = sheet(handle)->sheetData.front();
            // Comparing the cut area and the untrimmed size with the same pair also proves that
            // the first frame is not trimmed.
            EXPECT_EQ(std::tie(cell.area.width, cell.area.height, cell.untrimmedWidth, cell.untrimmedHeight),
                      std::tie(width, height, width, height))
                << handle;
        }
    }
}

TEST_F(Content, TimingTracksAreExactSilenceAndNoOtherSoundIsSilentOrClipped) {
    // Lengths are in samples, each of which holds a left and a right value.
    const std::map<std::string, std::int64_t> timingLengths{
        {"InitialTimingTrack", 165'375}, {"DummyTimingTrack", 330'750}, {"MenuDummyTrack", 1'764'000}};
    for (const AssetEntry& row : catalogue.assL()) {
        if (row.assType != AssetType::sound) continue;
        const SoundClip& clip = *std::get<SoundClipPtr>(row.assObject);
        const float peak = peakOf(clip);
        if (const auto timing = timingLengths.find(row.assHandle); timing != timingLengths.end()) {
            EXPECT_EQ(std::pair(clip.length(), peak), std::pair(timing->second, 0.0F)) << row.assHandle;
        } else {
            // A peak of 0.5 is about -6 and passes. Full scale is 0 and fails, and so does
            // silence, whose logarithm is minus infinity.
            const double decibels = 20 * std::log10(peak);
            EXPECT_TRUE(decibels > -24 && decibels < -3)
                << row.assHandle << " peaks at " << decibels << " dBFS";
        }
    }
}

// The baked files are committed, so the whole folder is what every clone and package carries.
TEST(ContentFolder, WeighsLessThanTwentyFiveMegabytes) {
    // Counts files that no catalogue row names, too, such as the .xml beside a sheet.
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(contentFolder))
        if (entry.is_regular_file()) bytes += entry.file_size();
    EXPECT_LT(bytes, 25'000'000U);
}

}  // namespace
}  // namespace brambleroo
