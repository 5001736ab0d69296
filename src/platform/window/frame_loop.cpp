#include "platform/window/frame_loop.h"

#include <thread>

#include "platform/window/frame_pacer.h"
#include "platform/window/window_events.h"

namespace brambleroo {

void runFrameLoop(Window& window, Platform& platform, const std::function<bool(bool onTime)>& afterFrame) {
    WindowEvents events(window, platform);
    FramePacer pacer;
    for (events.poll(); !events.closed(); events.poll()) {
        if (events.minimised()) {
            constexpr int napMilliseconds = 100;
            SDL_WaitEventTimeout(nullptr, napMilliseconds);
            platform.audio.pump();  // the music keeps its place, silently
            window.forgetShown();   // a restored window may come back blank
            continue;
        }
        pacer.frameBegan(FramePacer::Clock::now());
        platform.runFrame();
        window.show(platform.stage);  // only if the picture has changed
        if (afterFrame && !afterFrame(FramePacer::Clock::now() <= pacer.nextFrame())) return;
        std::this_thread::sleep_until(pacer.nextFrame());
    }
}

}  // namespace brambleroo
