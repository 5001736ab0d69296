// The game in real time, in a real window: offscreen presents are not paced like a display's, so those
// figures would say nothing of what a player sees.
#include <fstream>

#include "bench/groups.h"
#include "bench/timing.h"
#include "game/menus_visit.h"
#include "platform/window/frame_loop.h"
#include "playtest/bot.h"
#include "protocol/environment.h"
#include "support/child_process.h"
#include "support/running_arcade.h"

namespace brambleroo::bench {
namespace {

double residentMebibytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmRSS:";) continue;
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

bool menuTakesPresses(const Driver& driver) {
    return driver.findControl("menuRun") && !driver.app.root.loadingScreen.switching();
}

// The bot plays two stages and then looks away, so that the run ends with its awards and its save.
void measureRun(Report& report, Window& window, Driver& driver, double emptyWindowMemory) {
    constexpr int lastStage = 3;
    driver.tap("menuRun");
    Bot bot(driver);
    const RunState& run = driver.app.menus.visit()->gameplay.run;
    double frames = 0;
    double framesOnTime = 0;
    double memory = 0;
    int framesLeft = 2 * frameRate;  // once the run is saved
    runFrameLoop(window, driver.platform, [&](bool onTime) {
        ++frames;
        framesOnTime += onTime;
        memory = std::max(memory, residentMebibytes());
        if (driver.app.root.saveCount() > 0) return --framesLeft > 0;
        if (run.stageCount < lastStage) bot.react();
        return true;
    });
    report.note("frames of the run, to two seconds after its save", frames, "");
    report.atLeast("frames on time at 1280 x 720", framesOnTime / frames * 100, "%", 99);
    report.atMost("memory in the run, above an empty window's", memory - emptyWindowMemory, "MiB", 150);
}

}  // namespace

void measureWindow(Report& report) {
    if (!protocol::environmentValue("DISPLAY") && !protocol::environmentValue("WAYLAND_DISPLAY")) {
        report.unmeasured(
            "there is no display; run it under one, such as xvfb-run -s '-screen 0 1280x720x24'");
        return;
    }
    const RunningArcade arcade;
    const TempFolder data;
    std::optional<Window> window;
    std::optional<Driver> driver;
    double emptyWindowMemory = 0;

    // This process is loaded already, so the game's own loading and linking is timed apart.
    const double launch = secondsTakenBy([&] {
        ChildProcess({GAME_PROGRAM, "--version"}).wait();
        window.emplace("Brambleroo", WindowSize{}, Window::Mode::windowed);
        window->show(Stage(window->size()));
        emptyWindowMemory = residentMebibytes();
        driver.emplace(PlatformSetup{.wallClock = systemTime,
                                     .settings = Settings::fromEnvironment({arcade.url(), data.path()}),
                                     .audioDevice = openAudioDevice()});
        runFrameLoop(*window, driver->platform, [&](bool) { return !menuTakesPresses(*driver); });
    });
    report.atMost("from launch to a menu that takes presses", launch, "s", 1.5);
    measureRun(report, *window, *driver, emptyWindowMemory);
}

}  // namespace brambleroo::bench
