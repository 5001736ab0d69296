#pragma once

#include <functional>

#include "platform/platform.h"
#include "platform/window/window.h"

namespace brambleroo {

// Runs and shows frames in real time until the window is closed, or `afterFrame` answers false.
void runFrameLoop(Window& window, Platform& platform, const std::function<bool()>& afterFrame = {});

}  // namespace brambleroo
