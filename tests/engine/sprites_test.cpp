/*
 * Steps sprites by hand and checks which frame they show and where it lies, after testing what
 * they are made from: the sheet's XML and the frames cut out of its picture. The Sprites fixture
 * stands in for the engine's frame loop: a playing sprite advances once with each runProcesses()
 * on the shared list. Frame numbers count from 0.
 */
#include "engine/display/sprites.h"

#include <gmock/gmock.h>

namespace brambleroo {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// Frames of 30 x 60 pixels; all but the first are trimmed by 3 and 6.
AnimSourcePtr sourceOf(int frameCount) {
    SheetData frames(frameCount, {{0, 0, 27, 54}, 3, 6, 30, 60});
    frames.front() = {{0, 0, 30, 60}, 0, 0, 30, 60};
    return std::make_shared<Vx_assetSource_animSprite>(Picture(30, 60), frames);
}

class Sprites : public testing::Test {
protected:
    // Records after each step, so the first entry is the frame shown once one step has run.
    std::vector<int> framesShown(const Animation& sprite, int steps) {
        std::vector<int> shown;
        while (steps-- > 0) {
            processes.runProcesses();
            shown.push_back(sprite.currentFrameNumber());
        }
        return shown;
    }

    ProcessList processes;
    Node layer;
};

TEST(SpriteSheetXml, CutsNumbersTowardZeroAndKnowsUntrimmedFrames) {
    const auto frames = readSpriteSheetXml(R"(<any>
        <sprite x="10.99" y="junk" w="5" h="6" oX="-2.5" oW="9" oH="12"/>
        <note w="1"/>
        <sprite w="7" h="8" oX="1" oY="2" oW="3" oH="0"/></any>)");
    // 10.99 becomes 10, -2.5 becomes -2 and not -3, and text or a missing number becomes 0. In the
    // second sprite oH is 0, which marks it as untrimmed: its offsets are dropped and its full
    // size is its own 7 x 8.
    EXPECT_THAT(frames.value(), ElementsAre(FieldsAre(FieldsAre(10, 0, 5, 6), -2, 0, 9, 12),
                                            FieldsAre(FieldsAre(0, 0, 7, 8), 0, 0, 7, 8)));
}

TEST(SpriteSheetXml, RefusesMoreFramesThanAsked) {
    const char* sheet = R"(<any><sprite w="1" h="1"/><note/><sprite w="1" h="1"/></any>)";
    EXPECT_EQ(readSpriteSheetXml(sheet, 2)->size(), 2U);
    // Past the limit there is no result at all, not a shortened list. The note does not count
    // towards it, as the limit of 2 shows.
    EXPECT_EQ(readSpriteSheetXml(sheet, 1), std::nullopt);
}

TEST(SpriteSource, CutsEachFrameOutOfTheSheetAndLeavesWhatLiesOutsideClear) {
    Picture sheet(2, 2);
    std::ranges::copy(std::array{1U, 2U, 3U, 4U}, sheet.editPixels().begin());
    // The sheet's rows are 1 2 and 3 4. Frame 0 is the lower row. Frame 1 starts at column 1 and
    // reaches one column past the edge, so its right half stays 0.
    const Vx_assetSource_animSprite source(sheet, {{{0, 1, 2, 1}}, {{1, 0, 2, 2}}});
    const auto pixelsOf = [&](int frame) {
        const auto pixels = source.frameArray.at(frame)->pixels();
        return std::vector(pixels.begin(), pixels.end());
    };
    EXPECT_THAT(pixelsOf(0), ElementsAre(3, 4));
    EXPECT_THAT(pixelsOf(1), ElementsAre(2, 0, 4, 0));
}

TEST_F(Sprites, ALoopSkipsOrHoldsFramesAndRestartsAtZeroExactly) {
    Vx_animSprite sprite(layer, processes, sourceOf(5));
    EXPECT_THAT(framesShown(sprite, 2), ElementsAre(0, 0));
    sprite.playAnim();
    // At the initial rate a step advances by more than one frame, so frame 3 is passed over.
    EXPECT_THAT(framesShown(sprite, 6), ElementsAre(0, 1, 2, 4, 0, 1));
    sprite.activate(sourceOf(2));
    sprite.setTargetFrameRate(15);
    sprite.playAnim();
    // At 15 each frame is held for two steps.
    EXPECT_THAT(framesShown(sprite, 5), ElementsAre(0, 0, 1, 1, 0));
}

TEST_F(Sprites, APlayOnceResumesAsOneAndEndsOnItsLastFrame) {
    Vx_animSpriteIndi2 sprite(layer, processes, sourceOf(3));
    sprite.setTargetFrameRate(30);
    sprite.playOnceAnim();
    EXPECT_THAT(framesShown(sprite, 2), ElementsAre(0, 1));
    sprite.stopAnim();
    EXPECT_THAT(framesShown(sprite, 1), ElementsAre(1));
    EXPECT_FALSE(sprite.animComplete());
    sprite.resumeAnim();
    // Goes on from frame 1 to the last frame and stays there; a resume that turned into a loop
    // would show 0 next.
    EXPECT_THAT(framesShown(sprite, 3), ElementsAre(2, 2, 2));
    EXPECT_TRUE(sprite.animComplete());
    // A finished sprite takes itself off the list.
    EXPECT_EQ(processes.numProcesses(), 0U);
}

TEST_F(Sprites, ARangeIsEnteredWhereTheSpriteStandsAndNeverShowsItsEnd) {
    Vx_animSprite sprite(layer, processes, sourceOf(6));
    sprite.setTargetFrameRate(30);
    sprite.goToAndLoopAnim(2, 4);
    // Starts from frame 0, where the sprite stands, and runs into the range. It then repeats 2 and
    // 3, as the end, 4, is exclusive.
    EXPECT_THAT(framesShown(sprite, 7), ElementsAre(0, 1, 2, 3, 2, 3, 2));
}

TEST_F(Sprites, TheAnchorIsInSheetPixelsAndOnlyTheCoinLeavesOffsetsUnscaled) {
    Vx_animSprite sprite(layer, processes, sourceOf(2));
    sprite.gotoFrame(1);
    const auto near = [](double value) { return testing::DoubleNear(value, 1e-9); };
    // The cell of 30 x 60 pixels becomes 100 x 200 units, a factor of 10/3, but the anchor is half
    // the cell in unscaled pixels.
    EXPECT_THAT(sprite.hitBox.bounds(), FieldsAre(-15, -30, near(100), near(200)));
    // The trim of 3 and 6 pixels is scaled to 10 and 20 units and added to the anchor: -15 + 10 =
    // -5 and -30 + 20 = -10.
    EXPECT_THAT(sprite.children().back()->bounds(), FieldsAre(near(-5), near(-10), near(90), near(180)));

    Vx_animSpriteCoin coin(layer, processes, sourceOf(2));
    coin.gotoFrame(1);
    // The coin's trim stays 3 and 6, while its picture is scaled like any other.
    EXPECT_THAT(coin.children().back()->bounds(), FieldsAre(3, 6, near(90), near(180)));
}

TEST_F(Sprites, ACoinFliesOffForTwentySteps) {
    Vx_animSpriteCoin coin(layer, processes, sourceOf(2));
    coin.playAnim();
    coin.gotCoin();
    framesShown(coin, 20);
    EXPECT_TRUE(coin.moveCoin);
    // The flight ends within these steps, and those left over must not carry the coin any farther.
    framesShown(coin, 5);
    EXPECT_FALSE(coin.moveCoin);
    EXPECT_EQ((Point{coin.x, coin.y}), (Point{1600, -400}));
    EXPECT_NEAR(coin.alpha, 0, 1e-9);
}

TEST(AnimationSource, RefusesFramesThatTogetherWouldExhaustMemory) {
    // 40 frames of 4096 x 4096 are about 671 million pixels, so the sum over all frames has to be
    // limited.
    const SheetData frames(40, {.area = {0, 0, 4096, 4096}});
    EXPECT_THROW(Vx_assetSource_animSprite(Picture(1, 1), frames), std::invalid_argument);
}

}  // namespace
}  // namespace brambleroo
