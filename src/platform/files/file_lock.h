#pragma once

#include <filesystem>
#include <string>

namespace brambleroo {

// An exclusive flock(2) of a file or a folder, tried without waiting. It holds while this lives, and the
// system lets go of it when the process ends, however it ends: no lock outlives a kill or a crash.
class FileLock {
public:
    enum class Place {
        file,    // made if need be, readable by the user alone
        folder,  // which must be there; one that cannot be written is locked all the same
    };
    enum class State {
        taken,
        held,        // by another process
        impossible,  // the place cannot be opened, or its system keeps no such locks
    };

    FileLock(const std::filesystem::path& place, Place kind);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    State state() const { return state_; }
    bool taken() const { return state_ == State::taken; }
    // Why it is impossible, as an errno value and in the system's words.
    int error() const { return error_; }
    std::string problem() const;
    // Open, and closed on exec, while taken; -1 otherwise. Whoever inherits it holds the lock too.
    int descriptor() const { return descriptor_; }

private:
    int descriptor_ = -1;
    State state_ = State::impossible;
    int error_ = 0;
};

}  // namespace brambleroo
