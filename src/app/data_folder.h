#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/files/file_lock.h"

namespace brambleroo {

// What a second game on a data folder in use says, in a player's words, before it ends.
class FolderInUse : public std::runtime_error {
public:
    explicit FolderInUse(const std::filesystem::path& folder);

    static constexpr const char* title = "Brambleroo is already running";
    // The same as what(), set out for a dialog, with the folder on a line of its own.
    std::string message;
};

// The data folder, which serves one game at a time, as a browser's profile does. It is held by a lock on the
// folder itself, so that one that cannot be written is held too, and no other file is made.
class DataFolder {
public:
    // Makes the folder if need be, and holds it while this lives; an empty path, which keeps nothing, is not
    // held. Throws FolderInUse while another game holds it. One that cannot be made or locked is left free,
    // which `program` says on stderr: the game plays on, and its notices say when saving fails.
    DataFolder(const std::filesystem::path& folder, std::string_view program);

private:
    std::optional<FileLock> lock_;
};

}  // namespace brambleroo
