/*
 * Reads the command line, settles which server and data folder the run may use, then builds a
 * driver and feeds it the script from a file or standard input. Failures that arrive as standard
 * exceptions end in one line on standard error and a failing exit code.
 */
#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

#include "app/data_folder.h"
#include "app/options.h"
#include "playtest/script.h"

namespace brambleroo {
namespace {

// Unless it is told where, a playtest reaches neither a server nor the player's own saved game.
Settings settingsFor(const SettingOptions& given) {
    Settings settings = Settings::fromEnvironment(given);
    // The test is on the options given, not on the merged settings, so an address from elsewhere
    // is dropped too.
    if (!given.serverAddress) settings.serverAddress = settings.probeAddress = "";
    if (!given.dataFolder) settings.dataFolder.clear();
    return settings;
}

void playtest(const Options& options, std::uint64_t seed, const std::string& scriptName) {
    std::ifstream file;
    // For "-" the file stays unopened, which is no failure to the check below, and is_open() later
    // picks standard input.
    if (scriptName != "-") file.open(scriptName);
    if (!file) throw std::runtime_error("cannot read " + scriptName);
    Settings settings = settingsFor(options.settings);
    // One data folder serves one game, a playtest or not.
    const DataFolder dataFolder(settings.dataFolder, "playtest");
    // Settings are moved only after the data folder has been read from them. The driver is
    // declared last, so it is destroyed before the folder object.
    Driver driver({.screenShape = options.window.shape(), .seed = seed, .settings = std::move(settings)});
    runScript(driver, file.is_open() ? file : std::cin, std::cout);
}

}  // namespace
}  // namespace brambleroo

int main(int argc, char** argv) try {
    using namespace brambleroo;

    CLI::App commandLine("Runs the game by a script, offscreen and as fast as it can.", "playtest");
    commandLine.footer(describeCommands());
    Options options;
    options.declare(commandLine);
    std::uint64_t seed = 1;
    commandLine.add_option("--seed", seed, "One seed gives one run (1)")->type_name("N");
    std::string script;
    commandLine.add_option("SCRIPT", script, "A file of commands, or - for standard input")->required();

    if (parseCommandLine(commandLine, argc, argv)) playtest(options, seed, script);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return EXIT_FAILURE;
}
