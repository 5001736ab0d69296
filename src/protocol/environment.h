// What the game and the server both learn from the process they run in.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace brambleroo::protocol {

// Nothing when the variable is unset or empty.
std::optional<std::string> environmentValue(const char* name);

// The folder that holds BUNDLED_CONTENT/, embedded/ and arcade/: BRAMBLEROO_CONTENT_DIR, else the one
// installed beside the running program, else that of the source tree it was built in. Throws
// std::runtime_error when there is none.
std::filesystem::path findContentFolder();

// $XDG_DATA_HOME/brambleroo, else ~/.local/share/brambleroo; it need not exist yet. Throws
// std::runtime_error when there is no home folder either.
std::filesystem::path defaultDataFolder();

}  // namespace brambleroo::protocol
