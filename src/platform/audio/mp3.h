#pragma once

#include <string>

#include "platform/audio/sound_clip.h"

namespace brambleroo {

// Checks and measures an MP3, less the padding that its encoder declares. The clip stays compressed, at a
// twentieth of the memory, and is decoded as it plays. Null when the bytes hold no sound. Safe on any thread.
SoundClipPtr openMp3(std::string bytes);

}  // namespace brambleroo
