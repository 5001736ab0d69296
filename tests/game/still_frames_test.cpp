// A frame that would look like the last one is not drawn.
#include "game/game_fixture.h"

namespace brambleroo {
namespace {

struct StillFramesTest : testing::Test, Game {
    // How many of so many frames the window drew.
    int drawnOf(int count) {
        int drawn = 0;
        for (int frame = 0; frame < count; ++frame) {
            frames(1);
            drawn += window.show(platform.stage);
        }
        return drawn;
    }

    Window window{"", {512, 384}, Window::Mode::offscreen};
};

TEST_F(StillFramesTest, APausedRunDrawsNothingUntilSomethingMoves) {
    startRun();
    EXPECT_EQ(drawnOf(10), 10) << "a run moves";
    tap("pauseButton");
    EXPECT_EQ(drawnOf(slideFrames), slideFrames) << "the board slides in";
    EXPECT_EQ(drawnOf(60), 0) << "the board is at rest";

    tap("pauseMusic");
    EXPECT_GT(drawnOf(30), 0) << "the switch turns";
    EXPECT_EQ(drawnOf(30), 0);
    tap("pausePlay");
    EXPECT_EQ(drawnOf(slideFrames), slideFrames) << "the board slides out";
}

}  // namespace
}  // namespace brambleroo
