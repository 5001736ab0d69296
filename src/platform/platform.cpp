/*
 * Builds the platform's parts and moves them on one frame at a time. `runFrame` hands over
 * finished work before it advances the timeline, so timers and the `frame` signal already see what
 * has arrived.
 */
#include "platform/platform.h"

#include <algorithm>
#include <chrono>

#include "platform/devices/stand_ins.h"

namespace brambleroo {

Platform::Platform(PlatformSetup setup)
    : settings(std::move(setup.settings)),
      random(setup.seed),
      workers(std::clamp(std::thread::hardware_concurrency(), 2U, 8U)),
      stage(setup.screenShape),
      audio(std::move(setup.audioDevice)),
      http(std::move(setup.network)),
      protectedStore(settings.dataFolder, std::move(setup.keyring)),
      browser(workers, std::move(setup.browser)),
      devices(withStandIns(std::move(setup.devices),
                           {settings, timeline, stage, stores, browser, [this] { return now(); }})),
      wallClock_(std::move(setup.wallClock)) {
    // Multiplying before dividing keeps the part of a second: at 60 frames a second, 30 frames
    // give 500 ms, not 0.
    if (!wallClock_)
        wallClock_ = [this, start = systemTime()] { return start + timeline.frame() * 1000 / frameRate; };
}

void Platform::runFrame() {
    workers.deliver();
    http.deliver();
    stores.deliver();
    protectedStore.deliver();
    timeline.advance();
    frame.emit();
    audio.advance();
}

void Platform::fastForward(int frames) {
    while (frames-- > 0) {
        workers.wait();
        stores.awaitWrites();
        runFrame();
    }
}

bool Platform::busy() const {
    return workers.busy() || http.busy() || protectedStore.loading();
}

void Platform::awaitArrivals(std::chrono::milliseconds patience) {
    workers.wait();
    http.wait(patience);
}

std::int64_t systemTime() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

}  // namespace brambleroo
