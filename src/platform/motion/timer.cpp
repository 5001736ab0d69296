/*
 * Waits on the timeline, then stops and calls its handler.
 */
#include "platform/motion/timer.h"

#include <utility>

namespace brambleroo {

void Timer::start(std::function<void()> onTick) {
    onTick_ = std::move(onTick);
    restart();
}

void Timer::step() {
    if (!hasRunFor(delay_.count())) return;
    stop();
    // Moved out first, because the handler may destroy this timer or start it again.
    std::exchange(onTick_, nullptr)();
}

}  // namespace brambleroo
