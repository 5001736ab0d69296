#pragma once

#include <functional>
#include <vector>

#include "platform/motion/timeline.h"

namespace brambleroo {

// Holds a service's results back until the next frame, and drops them when the service goes.
class Outbox : Timed {
public:
    explicit Outbox(Timeline& timeline) : Timed(timeline) {}

    void post(std::function<void()> delivery) {
        waiting_.push_back(std::move(delivery));
        if (!running()) restart();
    }

private:
    void step() override {
        stop();
        due_.swap(waiting_);
        for (const auto& delivery : due_) delivery();
        due_.clear();
    }

    // Two lists that keep their room, so a result in every frame allocates nothing.
    std::vector<std::function<void()>> waiting_;
    std::vector<std::function<void()>> due_;
};

}  // namespace brambleroo
