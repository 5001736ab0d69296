#pragma once

#include "sounds/studio/audio.h"

namespace bake {

// The window of ITU-R BS.1770, in seconds.
constexpr double standardWindow = 0.4;

// Gated loudness in LUFS after ITU-R BS.1770; minus infinity for silence. Audio that is shorter than the
// window counts as followed by silence.
double loudness(const Audio& audio, double window = standardWindow);

}  // namespace bake
