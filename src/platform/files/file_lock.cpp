/*
 * Takes the lock in the constructor and settles the state there: the descriptor stays open only if
 * the lock was taken, and the destructor closes it.
 */
#include "platform/files/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace brambleroo {

FileLock::FileLock(const std::filesystem::path& place, Place kind) {
    const int flags = kind == Place::file ? O_RDWR | O_CREAT : O_RDONLY | O_DIRECTORY;
    descriptor_ = open(place.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::taken;
        return;
    }
    // Reads errno as the failed open or flock left it; the close below may change it, so it must
    // come last.
    state_ = descriptor_ >= 0 && errno == EWOULDBLOCK ? State::held : State::impossible;
    if (state_ == State::impossible) error_ = errno;
    if (descriptor_ >= 0) close(std::exchange(descriptor_, -1));
}

std::string FileLock::problem() const {
    return std::strerror(error_);
}

FileLock::~FileLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace brambleroo
