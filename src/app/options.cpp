/*
 * Binds the command line's options to an Options object and runs the parse. CLI11 calls the stored
 * functions during parseCommandLine, so declare must come first, and the Options must stay alive
 * and in place until the parse is over, since the functions hold its address.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

namespace brambleroo {

void Options::declare(CLI::App& commandLine) {
    const auto option = [&](const char* name, const char* value, const char* help,
                            const std::function<void(const std::string&)>& take) {
        commandLine.add_option_function(name, take, help)->type_name(value);
    };
    option("--data-dir", "DIR", "Where the saved game and the login are kept",
           [this](const std::string& folder) { settings.dataFolder = folder; });
    option("--server", "URL", "The arcade's server",
           [this](const std::string& address) { settings.serverAddress = address; });
    option("--window", "WxH", "The window's size (1280x720)", [this](const std::string& text) {
        const std::optional<WindowSize> size = WindowSize::parse(text);
        // ValidationError is no CLI::Success, so it passes through parseCommandLine to the caller.
        if (!size)
            throw CLI::ValidationError("--window", "expected a size such as 1280x720, not \"" + text + "\"");
        window = *size;
    });
}

bool parseCommandLine(CLI::App& commandLine, int argc, char** argv) {
    try {
        commandLine.parse(argc, argv);
        return true;
    } catch (const CLI::Success& request) {
        // Prints the help or version text that the request stands for.
        commandLine.exit(request);
        return false;
    }
}

}  // namespace brambleroo
