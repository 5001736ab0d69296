#pragma once

#include <chrono>

#include "platform/motion/timeline.h"

namespace brambleroo {

// Says when frames are due: evenly, and never in a burst to make up for a stall.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration period = Clock::duration(std::chrono::seconds(1)) / frameRate;

    Clock::time_point nextFrame() const { return next_; }

    // A slightly late frame keeps the beat; after a stall the beat starts afresh.
    void frameBegan(Clock::time_point now) { next_ = (now - next_ > period / 2 ? now : next_) + period; }

private:
    Clock::time_point next_;
};

}  // namespace brambleroo
