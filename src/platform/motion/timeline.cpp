/*
 * Counts frames and steps what is running; starting and stopping join and leave that roster.
 */
#include "platform/motion/timeline.h"

#include <utility>

namespace brambleroo {

void Timeline::advance() {
    // Counted first, so each step sees the new frame's time.
    ++frame_;
    running_.forEach([](Timed& timed) { timed.step(); });
}

void Timed::stop() {
    if (std::exchange(running_, false)) timeline_.running_.leave(*this);
}

void Timed::restart() {
    // Leaves first, so that a running one is not joined twice.
    stop();
    running_ = true;
    startFrame_ = timeline_.frame_;
    timeline_.running_.join(*this);
}

bool Timed::hasRunFor(double seconds) const {
    constexpr double roundingSlack = 1e-9;  // so that 0.1 s is three frames, never four
    return secondsSinceStart() + roundingSlack >= seconds;
}

}  // namespace brambleroo
