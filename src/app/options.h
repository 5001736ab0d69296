#pragma once

#include "platform/settings.h"
#include "platform/window/window.h"

namespace CLI {
class App;
}

namespace brambleroo {

// What the command line says of where and how the game runs.
struct Options {
    SettingOptions settings;
    WindowSize window;

    // Adds --data-dir, --server and --window to a program's command line.
    void declare(CLI::App& commandLine);
};

// Reads the arguments. False when they only asked for the help or the version, which is then printed.
// Throws a std::exception of one line when they make no sense.
bool parseCommandLine(CLI::App& commandLine, int argc, char** argv);

}  // namespace brambleroo
