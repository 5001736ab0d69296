/*
 * Claims a data folder for one running game: the constructor makes the folder, then locks it, and
 * turns a lock that is held elsewhere into FolderInUse.
 */
#include "app/data_folder.h"

#include <iostream>

#include "platform/files/disk.h"

namespace brambleroo {

FolderInUse::FolderInUse(const std::filesystem::path& folder)
    : std::runtime_error("another Brambleroo is already using the saved game in " + folder.string() +
                         ": close it first, or play in that one"),
      message("Another Brambleroo is already using the saved game in\n" + folder.string() +
              "\n\nClose it first, or play in that one.") {}

DataFolder::DataFolder(const std::filesystem::path& folder, std::string_view program) {
    if (folder.empty()) return;
    // The result is not looked at: whatever went wrong here, the lock below decides whether the
    // game may go on.
    makePrivateFolder(folder);
    lock_.emplace(folder, FileLock::Place::folder);
    if (lock_->state() == FileLock::State::held) throw FolderInUse(folder);
    if (!lock_->taken())
        std::cerr << program << ": nothing keeps another game off " << folder.string() << ": "
                  << lock_->problem() << '\n';
}

}  // namespace brambleroo
