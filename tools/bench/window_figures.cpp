// The game in real time, in a real window: offscreen presents are not paced like a display's, so those
// figures would say nothing of what a player sees.
#include <fstream>

#include "bench/bare_loop.h"
#include "bench/groups.h"
#include "bench/timing.h"
#include "game/menus_visit.h"
#include "platform/window/frame_loop.h"
#include "playtest/bot.h"
#include "protocol/environment.h"
#include "shell/loading_screen.h"
#include "support/child_process.h"
#include "support/running_arcade.h"

namespace brambleroo::bench {
namespace {

constexpr int measuredFrames = 5 * frameRate;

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

// Frames run in real time, and what they took.
struct Stretch {
    int frames = 0;
    int framesOnTime = 0;
    double seconds = 0;
    double processorSeconds = 0;

    double cores() const { return processorSeconds / seconds; }
};

// Runs frames in the window for as long as `goOn` answers true after each, and adds them to `stretch`.
void runWhile(Window& window, Driver& driver, Stretch& stretch, const std::function<bool()>& goOn) {
    const double processorStart = processorSeconds();
    stretch.seconds += secondsTakenBy([&] {
        runFrameLoop(window, driver.platform, [&](bool onTime) {
            ++stretch.frames;
            stretch.framesOnTime += onTime;
            return goOn();
        });
    });
    stretch.processorSeconds += processorSeconds() - processorStart;
}

Stretch runFrames(Window& window, Driver& driver, int count) {
    Stretch stretch;
    runWhile(window, driver, stretch, [&] { return stretch.frames < count; });
    return stretch;
}

// Once the board has slid in, nothing moves until the run goes on.
double pausedCores(Window& window, Driver& driver) {
    driver.tap("pauseButton");
    runFrames(window, driver, frameRate);
    const double cores = runFrames(window, driver, measuredFrames).cores();
    driver.tap("pausePlay");
    return cores;
}

struct RunCores {
    double playing;
    double paused;
};

// The bot plays into the second stage, pauses there for a while, and after the third stage looks away, so
// that the run ends with its awards and its save.
RunCores measureRun(Report& report, Window& window, Driver& driver, double emptyWindowMemory) {
    constexpr int pauseStage = 2;
    constexpr int lastStage = 3;
    driver.tap("menuRun");
    Bot bot(driver);
    const RunState& run = driver.app.menus.visit()->gameplay.run;
    double memory = 0;
    int framesLeft = 2 * frameRate;  // once the run is saved
    const auto play = [&] {
        memory = std::max(memory, residentMebibytes());
        if (driver.app.root.saveCount() > 0) return --framesLeft > 0;
        if (run.stageCount < lastStage) bot.react();
        return true;
    };

    Stretch playing;
    int framesInPauseStage = 0;
    runWhile(window, driver, playing, [&] {
        return play() && (run.stageCount < pauseStage || ++framesInPauseStage < measuredFrames);
    });
    const double paused = pausedCores(window, driver);
    runWhile(window, driver, playing, play);

    report.note("frames of the run, to two seconds after its save", playing.frames, "");
    report.atLeast("frames on time at 1280 x 720", 100.0 * playing.framesOnTime / playing.frames, "%", 99);
    report.atMost("memory in the run, above an empty window's", memory - emptyWindowMemory, "MiB", 150);
    return {playing.cores(), paused};
}

// Runs frames until `holds` answers true, and `frames` more after that.
void runUntil(Window& window, Driver& driver, const std::function<bool()>& holds, int frames = 0) {
    Stretch stretch;
    runWhile(window, driver, stretch, [&] { return !holds(); });
    runFrames(window, driver, frames);
}

bool screenStands(const Driver& driver, LoadState screen) {
    const LoadingScreen& loading = driver.app.root.loadingScreen;
    return loading.currentState() == screen && !loading.switching();
}

// From the game over back to the main menu, past the arcade's push picture that a run may bring.
void returnToMenu(Window& window, Driver& driver) {
    if (driver.findControl("pushNotificationCloseButtonSprite")) {
        driver.tap("pushNotificationCloseButtonSprite");
        runFrames(window, driver, frameRate);
    }
    driver.tap("exitButton");
    runUntil(
        window, driver, [&] { return menuTakesPresses(driver) && driver.findControl("menuOptions"); },
        frameRate);
}

// Once the columns have risen, only the scenery and the arrows move.
double shopCores(Window& window, Driver& driver) {
    driver.tap("menuOptions");
    runUntil(
        window, driver, [&] { return screenStands(driver, LoadState::optionsmenu); }, 2 * frameRate);
    const double cores = runFrames(window, driver, measuredFrames).cores();
    driver.tap("omExitButton");
    runUntil(
        window, driver, [&] { return menuTakesPresses(driver); }, frameRate);
    return cores;
}

// Signed in by presses and typing, as a player does, once the page's game box and news have come.
double mainPageCores(Window& window, Driver& driver, const RunningArcade& arcade) {
    const std::string name = "Bench";
    const std::string password = "hedgerow-42";
    arcade.caller().createAccount(name, password);
    driver.tap("menuAchievements");
    runUntil(
        window, driver, [&] { return driver.findControl("loginPageLoginButton") != nullptr; }, frameRate);
    driver.tap("loginPageUsernameTextInput");
    driver.type(name);
    driver.tap("loginPagePasswordTextInput");
    driver.type(password);
    driver.tap("loginPageLoginButton");
    runUntil(
        window, driver, [&] { return driver.findText("GAME STATS") != nullptr; }, 3 * frameRate);
    return runFrames(window, driver, measuredFrames).cores();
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

    const double bare = bareLoopCores(*window, measuredFrames);
    window->forgetShown();
    runFrames(*window, *driver, 4 * frameRate);  // the menu fades in, then the landscape one layer at a time
    const double menu = runFrames(*window, *driver, measuredFrames).cores();
    const RunCores run = measureRun(report, *window, *driver, emptyWindowMemory);
    returnToMenu(*window, *driver);
    const double shop = shopCores(*window, *driver);
    const double mainPage = mainPageCores(*window, *driver, arcade);

    report.note("CPU of a bare loop, 1280 x 720 at 30 frames a second", bare, "cores");
    report.note("CPU in a run", run.playing, "cores");
    report.atMost("CPU in the main menu, at most a run's", menu, "cores", run.playing);
    report.atMost("CPU in the shop, at most a run's", shop, "cores", run.playing);
    report.atMost("CPU on the arcade's main page, signed in, at most a run's", mainPage, "cores",
                  run.playing);
    report.atMost("CPU while paused, at most a quarter of the bare loop's", run.paused, "cores", bare / 4);
}

}  // namespace brambleroo::bench
