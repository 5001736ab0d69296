// The stage sign and the pause board hang above the row of animal buttons and leave it whole.
#include "game/game_fixture.h"
#include "support/painted_pixels.h"

namespace brambleroo {
namespace {

struct BoardsTest : testing::Test, Game {
    PixelSet buttonsPaint() { return paintedBy(*this, gameplay().gpBC); }

    // Frames in which nothing comes down the lane.
    void quietFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            gameplay().world.clear();
            frames(1);
        }
    }

    static constexpr int newButtonFrames = 30;  // from the sign to its place in the row
};

// The buttons lie over the sign, which must not tangle with them either.
TEST_F(BoardsTest, NoStageSignReachesAnAnimalButton) {
    tap("menuRun");
    for (int stage = 1; stage <= 7; ++stage) {  // each message; the seventh serves every later stage
        if (stage > 1) skipToStage(stage);
        quietFrames(slideFrames + newButtonFrames + 5);
        ASSERT_TRUE(findControl("stageSign")) << "stage " << stage;
        const PixelSet buttons = buttonsPaint();
        EXPECT_GT(buttons.count(), 0);
        EXPECT_EQ(sharedBy(paintedBy(*this, nodeNamed(platform.stage, "stageSign")), buttons), 0)
            << "stage " << stage;
        quietFrames(signFrames - slideFrames - newButtonFrames);
    }
}

TEST_F(BoardsTest, ThePauseBoardHidesNoAnimalButton) {
    startRun();
    frames(frameRate);
    const PixelSet whole = buttonsPaint();
    tap("pauseButton");
    frames(slideFrames + 2);
    ASSERT_TRUE(findControl("pausePlay"));
    EXPECT_EQ(missingFrom(whole, buttonsPaint()), 0);
}

}  // namespace
}  // namespace brambleroo
