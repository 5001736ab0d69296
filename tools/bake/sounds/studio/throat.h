#pragma once

#include "sounds/score/settings.h"
#include "sounds/studio/filter.h"
#include "sounds/studio/noise.h"

namespace bake {

// An animal's voice: the harmonics of a gliding pitch and some breath, coloured by two moving resonances.
class Throat {
public:
    Throat(const Settings& throat, Noise& noise);

    // The next sample, `progress` (0 to 1) into the call; `wobble` (-1 to 1) drives the vibrato.
    double next(double progress, double wobble);

private:
    double pitchHertz(double progress, double wobble);
    double cords(double hertz, double mouth, double nose) const;
    double air(double mouth, double nose);

    const Settings& throat_;
    Noise& noise_;
    double phase_ = 0;
    Filter unsteadiness_;
    Filter mouthAir_;
    Filter noseAir_;
};

}  // namespace bake
