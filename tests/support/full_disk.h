#pragma once

#include <sys/resource.h>

#include <csignal>

namespace brambleroo {

// While it lives no file of this process grows beyond a few bytes, as on a full disk. `onOverflow` hears of
// each write that would; SIG_IGN lets the write fail.
class FullDisk {
public:
    explicit FullDisk(sighandler_t onOverflow = SIG_IGN) : oldHandler_(std::signal(SIGXFSZ, onOverflow)) {
        getrlimit(RLIMIT_FSIZE, &oldLimit_);
        const rlimit tight{8, oldLimit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &oldLimit_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    sighandler_t oldHandler_;
    rlimit oldLimit_{};
};

}  // namespace brambleroo
