#pragma once

#include "sounds/score/settings.h"
#include "sounds/studio/audio.h"

namespace bake {

// The sounds that no sampled instrument makes: an animal's call from a throat, or the noise of paper, air
// and earth from a rustle. The gesture is made once at each of its `at` times; its level is arbitrary.
Audio playGesture(const Settings& instrument, std::size_t frames);

}  // namespace bake
