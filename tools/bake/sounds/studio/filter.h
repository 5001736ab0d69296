#pragma once

#include <cmath>
#include <numbers>

#include "sounds/studio/audio.h"

namespace bake {

// A two-pole state-variable filter. It stays stable while its frequency sweeps.
class Filter {
public:
    struct Bands {
        double low;
        double band;  // gain 1 at the filter's frequency
        double high;
    };

    Filter(double hertz, double q) : damping_(1 / q) { tune(hertz); }

    void tune(double hertz) { warp_ = std::tan(std::numbers::pi * hertz / sampleRate); }

    Bands step(double input) {
        const double high =
            (input - (damping_ + warp_) * first_ - second_) / (1 + warp_ * (damping_ + warp_));
        const double band = warp_ * high + first_;
        const double low = warp_ * band + second_;
        first_ = band + warp_ * high;
        second_ = low + warp_ * band;
        return {low, band * damping_, high};
    }

private:
    double damping_;
    double warp_ = 0;
    double first_ = 0;
    double second_ = 0;
};

}  // namespace bake
