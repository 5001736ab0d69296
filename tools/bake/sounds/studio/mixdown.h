#pragma once

#include "sounds/score/songbook.h"
#include "sounds/studio/audio.h"
#include "sounds/studio/bank.h"

namespace bake {

// Plays every part, sets each to its `level` by measuring it, and brings the whole to the sound's
// `loudness`. Peaks that would then pass the ceiling are limited gently; where that is not enough, the
// whole stays as loud as the ceiling allows. A sound without parts is digital silence.
Audio mixDown(const Sound& sound, const Bank& bank);

}  // namespace bake
