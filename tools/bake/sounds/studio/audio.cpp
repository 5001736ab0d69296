/*
 * Basic operations on stereo buffers: converting units, measuring the peak, mixing, gain, panning
 * and fading. All but the conversions and `peak` change the samples in place.
 */
#include "sounds/studio/audio.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

void scale(std::vector<float>& channel, double gain) {
    for (float& sample : channel) sample *= static_cast<float>(gain);
}

// Rises smoothly from 0 to 1 over `span` frames and stays there.
float ease(std::size_t frame, std::size_t span) {
    // This also covers a span of 0, which would otherwise divide by zero.
    if (frame >= span) return 1;
    const double angle = std::numbers::pi * static_cast<double>(frame) / static_cast<double>(span);
    return static_cast<float>((1 - std::cos(angle)) / 2);
}

}  // namespace

// Rounds to the nearest frame: 0.003 seconds are 132.3 frames and give 132.
std::size_t framesIn(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * sampleRate));
}

// Amplitude gain, not power: 20 dB is a factor of 10.
double gainOf(double decibels) {
    return std::pow(10, decibels / 20);
}

double Audio::peak() const {
    float highest = 0;
    for (std::size_t i = 0; i < frames(); ++i)
        highest = std::max({highest, std::abs(left[i]), std::abs(right[i])});
    return highest;
}

void Audio::add(const Audio& other, std::size_t offset) {
    for (std::size_t i = 0; i < other.frames() && offset + i < frames(); ++i) {
        left[offset + i] += other.left[i];
        right[offset + i] += other.right[i];
    }
}

void Audio::amplify(double gain) {
    scale(left, gain);
    scale(right, gain);
}

// The squared gains add up to 2. The centre leaves both channels as they are, while 1 silences the
// left and raises the right by about 1.414. Positions beyond -1 to 1 would give NaN.
void Audio::pan(double position) {
    scale(left, std::sqrt(1 - position));
    scale(right, std::sqrt(1 + position));
}

void Audio::foldToMono() {
    for (std::size_t i = 0; i < frames(); ++i) left[i] = right[i] = (left[i] + right[i]) / 2;
}

void Audio::fade(double in, double out) {
    const std::size_t rise = framesIn(in);
    const std::size_t fall = framesIn(out);
    for (std::size_t i = 0; i < frames(); ++i) {
        // Counts the second ease back from the last frame. Where the fades overlap, their gains
        // multiply.
        const float gain = ease(i, rise) * ease(frames() - 1 - i, fall);
        left[i] *= gain;
        right[i] *= gain;
    }
}

}  // namespace bake
