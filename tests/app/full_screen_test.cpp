// F11 on a desktop whose window manager frames, places and sizes the window in its own time.
#include <gmock/gmock.h>

#include <csignal>

#include "app/virtual_desktop.h"
#include "support/child_process.h"
#include "support/desktop_area_printer.h"
#include "support/wait_until.h"

namespace brambleroo {
namespace {

using namespace std::chrono_literals;

constexpr WindowSize screenSize{640, 360};
constexpr DesktopArea wholeScreen{0, 0, screenSize};
const std::string title = "Brambleroo";

// Gives each test a managed desktop and a data folder of its own, and skips the test where no
// window manager can be had.
class FullScreen : public testing::Test {
protected:
    void SetUp() override {
        if (!desktop.manageWindows())
            GTEST_SKIP() << "no window manager: install openbox to try F11 under one";
    }

    // Where the window manager and the game leave the window once they are done with it.
    DesktopArea settledPlace() {
        constexpr int calmReadings = 15;  // a tenth of a second apart
        std::optional<DesktopArea> last;
        int calm = 0;
        waitUntil("the window to settle", [&] {
            std::this_thread::sleep_for(100ms);
            const auto now = desktop.windowPlace(title);
            // Counts readings equal to the one before; a change, or no window at all, starts again
            // from 0. The first reading has nothing to equal, so settling takes at least 16
            // readings, about 1.6 seconds.
            calm = now && now == last ? calm + 1 : 0;
            last = now;
            return calm == calmReadings;
        });
        return *last;
    }

    DesktopArea afterF11Twice() {
        desktop.pressKey("F11");
        // Without this wait, a window that had not yet changed could pass below for one that had
        // already left full screen.
        waitUntil("full screen", [&] { return desktop.windowPlace(title) == wholeScreen; });
        desktop.pressKey("F11");
        // A moment with no window to be found counts as having left too, so the place is taken
        // only once it has settled.
        waitUntil("leaving full screen", [&] { return desktop.windowPlace(title) != wholeScreen; });
        return settledPlace();
    }

    bool fitsWithItsFrame(const DesktopArea& place) const {
        const WindowBorders frame = desktop.windowFrame(title);
        // A top border of 0 means that the window has no title bar yet. With one 20 high, a window
        // of 640x360 cannot pass, as 20 + 360 is more than 360.
        return frame.top > 0 && place.x - frame.left >= 0 && place.y - frame.top >= 0 &&
               place.x + place.size.width + frame.right <= screenSize.width &&
               place.y + place.size.height + frame.bottom <= screenSize.height;
    }

    VirtualDesktop desktop{screenSize};
    TempFolder data;
};

TEST_F(FullScreen, LeavingItGivesBackThePlayersWindowFittedWithItsFrame) {
    // The window asked for is as large as the screen, so it has to shrink before its frame can
    // fit.
    ChildProcess game({GAME_PROGRAM, "--window", "640x360", "--server", "", "--data-dir", data.path()},
                      desktop.environment());
    waitUntil("the window fitted with its title bar", [&] {
        const auto place = desktop.windowPlace(title);
        return place && fitsWithItsFrame(*place);
    });
    const DesktopArea fitted = settledPlace();
    desktop.focusWindow(title);
    EXPECT_EQ(afterF11Twice(), fitted);

    // A size and place unlike the fitted ones show that F11 gives back the latest window, not the
    // first.
    desktop.resizeWindow(title, {400, 200});
    desktop.moveWindow(title, 150, 100);
    const DesktopArea playersOwn = settledPlace();
    // Had the resize not been taken, the comparison below would prove nothing, so the test stops
    // here.
    ASSERT_EQ(playersOwn.size, (WindowSize{400, 200}));
    EXPECT_EQ(afterF11Twice(), playersOwn);
    EXPECT_EQ(game.stop(SIGTERM), 0) << game.errors();
}

}  // namespace
}  // namespace brambleroo
