/*
 * Renders throats and rustles sample by sample. One run multiplies the source's samples by an
 * outline over time, and `playGesture` mixes such a run in at each start time.
 */
#include "sounds/studio/gesture.h"

#include <cmath>
#include <numbers>

#include "sounds/studio/rustle.h"
#include "sounds/studio/throat.h"

namespace bake {
namespace {

constexpr double attack = 0.003;
constexpr double release = 0.008;

// Gives a source its outline in time: the `shape`, and the wobble that flutter and vibrato share.
template <typename Source>
Audio shapeOnce(const Settings& instrument, Noise& noise) {
    Source source(instrument, noise);
    const Curve& shape = instrument.curve("shape");
    const Curve& rate = instrument.curve("rate");
    const Curve& flutter = instrument.curve("flutter");
    Audio audio(framesIn(instrument.number("length")));
    double phase = 0;
    for (std::size_t i = 0; i < audio.frames(); ++i) {
        const double progress = static_cast<double>(i) / static_cast<double>(audio.frames());
        // The phase is summed up step by step because the rate may change on the way; computing it
        // from the time would make it jump.
        phase += 2 * std::numbers::pi * rate.at(progress) / sampleRate;
        const double wobble = std::cos(phase);
        // The factor swings between 1 and 1 - flutter: with a flutter of 0.4, from 1 down to 0.6.
        const double strength = shape.at(progress) * (1 - flutter.at(progress) * (1 - wobble) / 2);
        audio.left[i] = audio.right[i] = static_cast<float>(strength * source.next(progress, wobble));
    }
    audio.fade(attack, release);
    return audio;
}

}  // namespace

Audio playGesture(const Settings& instrument, std::size_t frames) {
    const auto once = instrument.subject() == Subject::throat ? shapeOnce<Throat> : shapeOnce<Rustle>;
    // Shared by all the repeats, which draw on it in turn.
    Noise noise;
    Audio audio(frames);
    for (const double start : instrument.curve("at").points)
        audio.add(once(instrument, noise), framesIn(start));
    return audio;
}

}  // namespace bake
