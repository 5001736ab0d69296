/*
 * Filters white noise one sample at a time, with `next` reading the band curve at `progress` and
 * retuning both filters before it steps them. The noise source is shared by reference, so each
 * draw here shifts the sequence for its other users.
 */
#include "sounds/studio/rustle.h"

#include <algorithm>

namespace bake {
namespace {

constexpr double grainSeconds = 0.003;
constexpr double grainDecay = 1 - 1 / (grainSeconds * sampleRate);

// One band-pass lets much treble through, which would make a low rumble hiss.
constexpr double guardAboveBand = 2.5;
constexpr double highestGuard = 15000;
constexpr double guardQ = 0.7;

}  // namespace

Rustle::Rustle(const Settings& rustle, Noise& noise)
    : noise_(noise),
      band_(rustle.curve("band")),
      grainChance_(rustle.number("crackle") / sampleRate),
      resonance_(band_.at(0), rustle.number("focus")),
      hissGuard_(highestGuard, guardQ) {}

double Rustle::next(double progress, double /*wobble*/) {
    // Without crackle the envelope stays at its initial 1, which leaves the noise smooth.
    if (grainChance_ > 0) {
        grain_ *= grainDecay;
        // Taking the larger value keeps a weak new grain from cutting short a louder one that is
        // still fading.
        if (noise_.chance() < grainChance_) grain_ = std::max(grain_, noise_.chance());
    }
    const double hertz = band_.at(progress);
    resonance_.tune(hertz);
    hissGuard_.tune(std::min(hertz * guardAboveBand, highestGuard));
    return hissGuard_.step(resonance_.step(grain_ * noise_.next()).band).low;
}

}  // namespace bake
