#include "platform/platform.h"

#include <algorithm>
#include <chrono>

namespace brambleroo {

Platform::Platform(PlatformSetup setup)
    : random(setup.seed),
      workers(std::clamp(std::thread::hardware_concurrency(), 2U, 8U)),
      stage(setup.screenShape),
      devices(withStandIns(std::move(setup.devices), timeline)),
      wallClock_(std::move(setup.wallClock)) {
    if (!wallClock_)
        wallClock_ = [this, start = systemTime()] { return start + timeline.frame() * 1000 / frameRate; };
}

void Platform::runFrame() {
    workers.deliver();
    timeline.advance();
    frame.emit();
}

bool Platform::busy() const {
    return workers.busy();
}

std::int64_t systemTime() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

}  // namespace brambleroo
