#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/audio/audio.h"
#include "platform/core/random.h"
#include "platform/core/signal.h"
#include "platform/core/workers.h"
#include "platform/devices/devices.h"
#include "platform/display/stage.h"
#include "platform/files/files.h"
#include "platform/input/keyboard.h"
#include "platform/input/pointers.h"
#include "platform/motion/timeline.h"
#include "platform/net/browser.h"
#include "platform/net/http.h"
#include "platform/net/reachability.h"
#include "platform/settings.h"
#include "platform/store/local_store.h"
#include "platform/store/protected_store.h"

namespace brambleroo {

// What differs between the game in a window and the game in a test.
struct PlatformSetup {
    Size screenShape{1280, 720};
    std::uint64_t seed = 0;
    std::function<std::int64_t()> wallClock;  // milliseconds since 1970; none: one that runs with the frames
    Http::StandIn network;                    // none: the real one
    Devices devices;                          // each that is missing gets its stand-in

    // Left as they are, these touch nothing outside the process: no server, data folder, loudspeaker,
    // keyring or browser.
    Settings settings{.serverAddress = ""};
    std::unique_ptr<AudioDevice> audioDevice;
    std::shared_ptr<Keyring> keyring;
    Browser::Launcher browser;
};

// Everything that the game asks of the world outside it. It knows no window: whoever drives it feeds
// `pointers` and `keyboard`, calls `runFrame` and draws `stage`. All of it belongs to one thread.
class Platform : Pinned {
public:
    explicit Platform(PlatformSetup setup);

    // Hands over what has arrived, steps tweens and timers, raises `frame`, then starts the sounds played.
    void runFrame();

    // For virtual clocks: runs frames with no pause but for files, which so take one frame to load or write,
    // however busy the machine is.
    void fastForward(int frames);

    // Whether a load or a request is outstanding.
    bool busy() const;

    // For virtual clocks, on which loading takes no time: blocks until every load has finished, and
    // every request has ended or `patience` is spent. The next frame hands them over.
    void awaitArrivals(std::chrono::milliseconds patience);

    // Milliseconds since 1970.
    std::int64_t now() const { return wallClock_(); }

    Signal<> frame;
    Signal<> activated;    // the app has come back
    Signal<> deactivated;  // the app has gone to the background

    const Settings settings;
    Timeline timeline;
    Random random;
    Workers workers;
    Stage stage;
    Pointers pointers{stage};
    Keyboard keyboard;
    Audio audio;
    Files files{workers, settings.contentFolder};
    Http http;
    Reachability reachability{http, timeline, settings.probeTarget()};
    LocalStores stores{settings.dataFolder};
    ProtectedStore protectedStore;
    Browser browser;
    const Devices devices;

private:
    std::function<std::int64_t()> wallClock_;
};

// The system's time in milliseconds since 1970.
std::int64_t systemTime();

}  // namespace brambleroo
