#pragma once

#include "sounds/studio/audio.h"

namespace bake {

// Holds every sample of `audio` at or under `ceiling` (full scale is 1) by turning it down smoothly: the
// gain starts to fall a moment before a peak and recovers slowly after it, alike on both channels. Audio
// that stays under the ceiling passes unchanged.
void limitPeaks(Audio& audio, double ceiling);

}  // namespace bake
