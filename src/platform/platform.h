#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/random.h"
#include "platform/core/signal.h"
#include "platform/core/workers.h"
#include "platform/devices/devices.h"
#include "platform/display/stage.h"
#include "platform/input/keyboard.h"
#include "platform/input/pointers.h"
#include "platform/motion/timeline.h"

namespace brambleroo {

// What differs between the game in a window and the game in a test.
struct PlatformSetup {
    Size screenShape{1280, 720};
    std::uint64_t seed = 0;
    std::function<std::int64_t()> wallClock;  // milliseconds since 1970; none: one that runs with the frames
    Devices devices;                          // each that is missing gets its stand-in
};

// Everything that the game asks of the world outside it. It knows no window: whoever drives it feeds
// `pointers` and `keyboard`, calls `runFrame` and draws `stage`. All of it belongs to one thread.
class Platform : Pinned {
public:
    explicit Platform(PlatformSetup setup);

    // Hands over what has arrived, steps tweens and timers, then raises `frame`.
    void runFrame();

    // Whether a load or a request is outstanding.
    bool busy() const;

    // Milliseconds since 1970.
    std::int64_t now() const { return wallClock_(); }

    Signal<> frame;
    Signal<> activated;    // the app has come back
    Signal<> deactivated;  // the app has gone to the background

    Timeline timeline;
    Random random;
    Workers workers;
    Stage stage;
    Pointers pointers{stage};
    Keyboard keyboard;
    const Devices devices;

private:
    std::function<std::int64_t()> wallClock_;
};

// The system's time in milliseconds since 1970.
std::int64_t systemTime();

}  // namespace brambleroo
