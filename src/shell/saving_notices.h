#pragma once

#include <filesystem>
#include <string>

#include "platform/store/local_store.h"

namespace brambleroo {

// What the player is told of the saved game, in a player's words: that it could not be read and was set
// aside, and that progress cannot be saved just now, and where. Each is told once. That progress cannot be
// saved is told again only when writing fails anew after a write that succeeded, and not at all when a write
// succeeds before it could be told.
class SavingNotices {
public:
    // The folder is that of the store's file.
    SavingNotices(const LocalStore& store, const std::filesystem::path& folder);

    // The two lines yet to be told, parted by "\n", now taken as told; empty when there is nothing to tell.
    std::string take();

private:
    const LocalStore& store_;
    std::string folder_;  // as the player knows it
    bool damageTold_ = false;
    int failuresTold_ = 0;
};

}  // namespace brambleroo
