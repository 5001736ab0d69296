#pragma once

#include <vector>

#include "sounds/studio/audio.h"

namespace bake {

// A whole MP3 file whose header lets a gapless decoder give back exactly `audio.frames()` frames.
// With one channel, only the left is kept.
std::vector<unsigned char> encodeMp3(const Audio& audio, int channels);

}  // namespace bake
