// Whole files, read and written at once. Both calls block, and are safe on any thread.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace brambleroo {

// Nothing unless `file` is a regular file that can be read to its end.
std::optional<std::string> readFile(const std::filesystem::path& file);

// Puts `bytes` in the place of `file`, readable by the user alone and synced, making its folder if need
// be. Whatever fails, and whenever the process dies, the file is wholly the old one or wholly the new.
bool replaceFile(const std::filesystem::path& file, std::string_view bytes);

// Makes the folder, and those on the way to it, unless it is there; a new one is the user's alone. Returns
// why it could not be made, which a caller that opens it next may leave to the opening to show.
std::error_code makePrivateFolder(const std::filesystem::path& folder);

}  // namespace brambleroo
