#pragma once

#include <cstddef>
#include <vector>

namespace bake {

constexpr int sampleRate = 44100;

std::size_t framesIn(double seconds);
double gainOf(double decibels);

// Two channels of equal length; full scale is 1.
struct Audio {
    std::vector<float> left;
    std::vector<float> right;

    explicit Audio(std::size_t frames) : left(frames), right(frames) {}

    std::size_t frames() const { return left.size(); }
    double peak() const;

    // Mixes `other` in from frame `offset` on; what does not fit is dropped.
    void add(const Audio& other, std::size_t offset = 0);
    void amplify(double gain);
    // From -1 (left) to 1 (right), at constant power.
    void pan(double position);
    void foldToMono();
    // Eases the two ends to silence over the given seconds.
    void fade(double in, double out);
};

}  // namespace bake
