#include "sounds/studio/throat.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sounds/score/harmony.h"

namespace bake {
namespace {

constexpr double concertPitch = 69;
constexpr double concertHertz = 440;

constexpr double highestHarmonic = 11000;  // Hz; harmonics fade out towards it, so none pops in or out
constexpr double decibelsPerOctave = 6.02;
constexpr double resonanceQ = 4.5;
constexpr double noseShare = 0.7;
constexpr double chestShare = 0.08;  // what reaches the ear past both resonances

constexpr double jitterHertz = 45;
constexpr double jitterMakeUp = 30;  // brings the filtered noise back to a spread of about 1
constexpr double airMakeUp = 6;      // makes full breath about as loud as the cords

double resonance(double hertz, double centre) {
    return 1 / std::hypot(1, resonanceQ * (hertz / centre - centre / hertz));
}

}  // namespace

Throat::Throat(const Settings& throat, Noise& noise)
    : throat_(throat),
      noise_(noise),
      unsteadiness_(jitterHertz, 1 / std::numbers::sqrt2),
      mouthAir_(throat.number("mouth"), resonanceQ),
      noseAir_(throat.number("nose"), resonanceQ) {}

double Throat::next(double progress, double wobble) {
    const double hertz = pitchHertz(progress, wobble);
    const double mouth = throat_.curve("mouth").at(progress);
    const double nose = throat_.curve("nose").at(progress);
    const double breath = throat_.curve("breath").at(progress);
    phase_ += 2 * std::numbers::pi * hertz / sampleRate;
    // A growl is every second beat of the cords coming out weaker.
    const double growl = 1 + throat_.curve("growl").at(progress) * std::sin(phase_ / 2);
    return growl * std::lerp(cords(hertz, mouth, nose), air(mouth, nose), breath);
}

double Throat::pitchHertz(double progress, double wobble) {
    const double jitter = throat_.number("jitter") * jitterMakeUp * unsteadiness_.step(noise_.next()).low;
    const double pitch = throat_.number("pitch") + throat_.curve("bend").at(progress) +
                         throat_.curve("vibrato").at(progress) * wobble + jitter;
    return concertHertz * std::exp2((pitch - concertPitch) / octave);
}

// Kept at one power whatever the resonances do, so that `shape` alone decides how loud the call is.
double Throat::cords(double hertz, double mouth, double nose) const {
    const double slope = throat_.number("tilt") / decibelsPerOctave;
    double sum = 0;
    double power = 0;
    for (int harmonic = 1; harmonic * hertz < highestHarmonic; ++harmonic) {
        const double partial = harmonic * hertz;
        const double colour = chestShare + resonance(partial, mouth) + noseShare * resonance(partial, nose);
        const double strength = std::pow(harmonic, slope) * colour * (1 - partial / highestHarmonic);
        sum += strength * std::sin(harmonic * phase_);
        power += strength * strength;
    }
    return power > 0 ? sum / std::sqrt(power) : 0;
}

double Throat::air(double mouth, double nose) {
    const double puff = airMakeUp * noise_.next();
    mouthAir_.tune(mouth);
    noseAir_.tune(nose);
    return mouthAir_.step(puff).band + noseShare * noseAir_.step(puff).band;
}

}  // namespace bake
