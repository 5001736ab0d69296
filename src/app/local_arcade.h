#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/files/file_lock.h"

namespace brambleroo {

// An arcade server that the game starts for its player, so that the arcade works with no setting at all.
// It keeps its data in arcade/ under the game's data folder and ends with the game, also when the game is
// killed: the system stops it when the thread that made it ends, so make it on the game's main thread. While
// it runs, a lock in that folder tells other games that it is there.
class LocalArcade {
public:
    // Starts `program` listening at `authority` ("127.0.0.1:PORT"), unless a server already answers there,
    // another game's server holds the folder, or something keeps it away, which it says on stderr. Returns at
    // once: the server answers a moment later.
    LocalArcade(std::filesystem::path program, std::string authority, std::filesystem::path dataFolder);
    // Stops the server that it started, and waits for it to finish writing.
    ~LocalArcade();

    LocalArcade(const LocalArcade&) = delete;
    LocalArcade& operator=(const LocalArcade&) = delete;

    bool started() const { return server_ > 0; }

    // Another game's server ends with that game: then this one starts its own, as it would have at first,
    // and so it does once a cause that kept it away has passed. Costs a connection attempt while the other
    // runs, so it may be called every few seconds.
    void takeOverIfGone();

private:
    void bringOwn();
    void letGoOfAnEndedServer();
    // The lock that tells other games that this one's server serves the folder.
    bool takeLock(const std::filesystem::path& arcadeFolder);
    void start();
    // Says what keeps the server away: once, and for good when it lasts; when it may pass, once until
    // another comes.
    void keptAway(bool lasting, const std::string& cause);

    std::filesystem::path program_;
    std::string authority_;
    std::filesystem::path dataFolder_;
    bool givenUp_ = false;      // for a cause that lasts: said once
    std::string passingCause_;  // the last said of those that may pass
    std::optional<FileLock> lock_;
    pid_t server_ = -1;
};

// True when something accepts a connection at `authority` on this machine.
bool answersAt(const std::string& authority);

}  // namespace brambleroo
