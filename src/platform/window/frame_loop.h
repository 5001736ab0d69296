#pragma once

#include <functional>

#include "platform/platform.h"
#include "platform/window/window.h"

namespace brambleroo {

// Runs and shows frames in real time until the window is closed, or `afterFrame` answers false. That is
// told whether the frame was over before the next one fell due. A frame that looks like the last one is
// run but not drawn again.
void runFrameLoop(Window& window, Platform& platform,
                  const std::function<bool(bool onTime)>& afterFrame = {});

}  // namespace brambleroo
