#pragma once

#include "sounds/score/settings.h"
#include "sounds/studio/filter.h"
#include "sounds/studio/noise.h"

namespace bake {

// Noise through a sweeping band: smooth for air, broken into grains for paper, twigs and soil.
class Rustle {
public:
    Rustle(const Settings& rustle, Noise& noise);

    double next(double progress, double wobble);

private:
    Noise& noise_;
    const Curve& band_;
    double grainChance_;
    double grain_ = 1;
    Filter resonance_;
    Filter hissGuard_;
};

}  // namespace bake
