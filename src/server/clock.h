#pragma once

#include <chrono>
#include <functional>

namespace brambleroo::server {

// The time since 1970. It is asked from several threads.
using Clock = std::function<std::chrono::milliseconds()>;

inline std::chrono::milliseconds systemTime() {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
}

}  // namespace brambleroo::server
