#include <CLI/CLI.hpp>

#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <random>

#include "app/app.h"
#include "app/data_folder.h"
#include "app/local_arcade.h"
#include "app/options.h"
#include "platform/motion/timer.h"
#include "platform/window/frame_loop.h"

namespace brambleroo {
namespace {

// How often a game with no server of its own looks whether it may start one: whether the other game whose
// server it uses has ended, or what kept its own away has passed.
constexpr std::chrono::seconds arcadeWatchInterval{3};

// The installed programs lie side by side, as they do in the build folder. Empty when the system won't say
// where this one is.
std::filesystem::path besideThisProgram(const char* name) {
    std::error_code unknown;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", unknown);
    return unknown ? std::filesystem::path() : self.parent_path() / name;
}

void sayReduced(WindowSize asked, WindowSize given) {
    std::cerr << "brambleroo: the window is " << given.width << "x" << given.height << ", as " << asked.width
              << "x" << asked.height << " does not fit the screen\n";
}

void play(const Options& options, Window::Mode mode) {
    Settings settings = Settings::fromEnvironment(options.settings);
    // Said before a window opens: without the pictures the game could only end behind the cover.
    if (!std::filesystem::is_directory(settings.contentFolder / "BUNDLED_CONTENT"))
        throw std::runtime_error("the content folder " + settings.contentFolder.string() +
                                 " has no BUNDLED_CONTENT");
    // Before the window, so that a second game on the folder ends having opened and written nothing.
    const DataFolder dataFolder(settings.dataFolder, "brambleroo");
    Window window("Brambleroo", options.window, mode);
    window.reduced = sayReduced;
    // A server that the player named is theirs to run; none named, the game brings its own.
    std::optional<LocalArcade> arcade;
    if (!settings.serverNamed) {
        arcade.emplace(besideThisProgram("arcade-server"), settings.ownArcadeAuthority, settings.dataFolder);
    }
    Platform platform({.screenShape = window.size(),
                       .seed = std::random_device()(),
                       .wallClock = systemTime,
                       .settings = std::move(settings),
                       .audioDevice = openAudioDevice(),
                       .keyring = desktopKeyring(),
                       .browser = launchSystemBrowser});
    const Handle iconLoad = platform.files.picture("embedded/appIcon.png", [&](const PicturePtr& icon) {
        if (icon) window.setIcon(*icon);
    });
    // The server of another game ends with that game, and this one brings its own then.
    Timer arcadeWatch(platform.timeline, arcadeWatchInterval);
    std::function<void()> watchArcade = [&] {
        arcade->takeOverIfGone();
        arcadeWatch.start(watchArcade);
    };
    if (arcade) arcadeWatch.start(watchArcade);
    const App app(platform);
    runFrameLoop(window, platform);
}

}  // namespace
}  // namespace brambleroo

int main(int argc, char** argv) try {
    using namespace brambleroo;

    CLI::App commandLine("An endless runner in which you never jump: you choose who runs.", "brambleroo");
    commandLine.set_version_flag("--version", "brambleroo " BRAMBLEROO_VERSION);
    Options options;
    options.declare(commandLine);
    bool fullscreen = false;
    commandLine.add_flag("--fullscreen", fullscreen, "Fill the screen");

    if (parseCommandLine(commandLine, argc, argv))
        play(options, fullscreen ? Window::Mode::fullscreen : Window::Mode::windowed);
    return EXIT_SUCCESS;
} catch (const brambleroo::FolderInUse& refusal) {
    std::cerr << "brambleroo: " << refusal.what() << '\n';
    brambleroo::showDesktopMessage(brambleroo::FolderInUse::title, refusal.message);
    return EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "brambleroo: " << error.what() << '\n';
    return EXIT_FAILURE;
}
