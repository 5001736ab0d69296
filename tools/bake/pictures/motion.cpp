/*
 * Works out the value of a track at any frame, and which frames a sheet shows. valueAt takes off
 * the delay, then follows either a cosine wave or the keys; looping keys are first laid out over
 * three laps and the frame is wrapped into the middle one.
 */
#include "pictures/motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

// The floor makes negative frames wrap too: -5 in a period of 20 gives 15.
double wrapped(double frame, double period) {
    return frame - period * std::floor(frame / period);
}

// The keys with the laps before and after, so that a loop is smooth across its seam.
std::vector<Key> threeLaps(const std::vector<Key>& keys, int frames) {
    std::vector<Key> laps;
    for (const int lap : {-1, 0, 1}) {
        // Keys at 0 and 10 in a loop of 20 become -20, -10, 0, 10, 20 and 30. They stay in order
        // because readKeys refuses keys at or past the loop's end.
        for (const Key& key : keys) laps.push_back({key.frame + lap * frames, key.value});
    }
    return laps;
}

// The harmonic mean of the slopes on either side, or level at a turning point.
double slopeAt(const std::vector<Key>& keys, std::size_t index) {
    if (index == 0 || index + 1 == keys.size()) return 0;
    const auto slopeAfter = [&](std::size_t i) {
        return (keys[i + 1].value - keys[i].value) / (keys[i + 1].frame - keys[i].frame);
    };
    const double before = slopeAfter(index - 1), after = slopeAfter(index);
    // Slopes of 1 and 3 give 1.5. The result is below twice the gentler slope, which keeps the
    // curve from overshooting. The test also avoids dividing by 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

double between(const std::vector<Key>& keys, std::size_t index, Track::Curve curve, double frame) {
    const Key &from = keys[index], &to = keys[index + 1];
    const double span = to.frame - from.frame, t = (frame - from.frame) / span;
    if (curve == Track::Curve::step) return from.value;
    if (curve == Track::Curve::linear) return std::lerp(from.value, to.value, t);
    const double lean = slopeAt(keys, index) * (1 - t) - slopeAt(keys, index + 1) * t;
    // An S-curve that is level at both ends, plus a term that is 0 at the keys and gives the curve
    // their slopes there. With level keys of 0 and 10, a quarter of the way gives 1.5625.
    return std::lerp(from.value, to.value, t * t * (3 - 2 * t)) + lean * span * t * (1 - t);
}

double along(const std::vector<Key>& keys, Track::Curve curve, double frame) {
    // Finds the first key after the frame, so a frame right on a key already starts from it.
    // Outside the keys the nearest value holds. There must be at least one key.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    return between(keys, next - keys.begin() - 1, curve, frame);
}

}  // namespace

double Track::valueAt(double frame) const {
    frame -= delay;
    if (curve == Curve::wave) {
        // The turn is 0 at peakFrame, where the cosine is 1 and the wave is at middle + amplitude.
        const double turn = wrapped(frame - wave.peakFrame, wave.period) / wave.period;
        return wave.middle + wave.amplitude * std::cos(2 * std::numbers::pi * turn);
    }
    return lap > 0 ? along(threeLaps(keys, lap), curve, wrapped(frame, lap)) : along(keys, curve, frame);
}

std::vector<int> Motion::sheetFrames() const {
    std::vector<int> shown(frames * sheetRate / stageRate);
    // Rounds up. At a sheetRate of 60 the frames begin 0, 1, 1, 2, 2.
    for (int i = 0; i < std::ssize(shown); ++i) shown[i] = (i * stageRate + sheetRate - 1) / sheetRate;
    return shown;
}

}  // namespace bake
