#pragma once

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

namespace brambleroo {

// Polls in real time. The limit is there to end a hang, not to measure speed, so a loaded machine stays
// inside it.
void waitUntil(const std::string& what, const auto& holds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("gave up waiting for " + what);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace brambleroo
