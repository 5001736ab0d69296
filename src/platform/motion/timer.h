#pragma once

#include <chrono>
#include <functional>

#include "platform/motion/timeline.h"

namespace brambleroo {

// Ticks once, in the first frame at or after its delay. The handler may destroy the timer, or start it
// again to repeat.
class Timer : public Timed {
public:
    Timer(Timeline& timeline, std::chrono::milliseconds delay) : Timed(timeline), delay_(delay) {}

    void start(std::function<void()> onTick);
    // Takes effect with the next start.
    void setDelay(std::chrono::milliseconds delay) { delay_ = delay; }

private:
    void step() override;

    std::chrono::duration<double> delay_;
    std::function<void()> onTick_;
};

}  // namespace brambleroo
