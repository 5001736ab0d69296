#pragma once

#include "platform/window/window.h"

namespace brambleroo::bench {

// The least that any game in this window costs, in cores: one opaque 1280 x 720 picture put on the screen
// at the game's frame rate, for so many frames.
double bareLoopCores(Window& window, int frames);

}  // namespace brambleroo::bench
