/*
 * Measures loudness by filtering both channels, averaging their summed power over overlapping
 * windows, and taking the mean of the windows that pass a gate relative to the overall mean.
 */
#include "sounds/studio/loudness.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "sounds/studio/filter.h"

namespace bake {
namespace {

// The standard's K-weighting: a shelf for the head, then a high-pass.
constexpr double shelfHertz = 1681.97;
constexpr double shelfQ = 0.7072;
constexpr double shelfGain = 1.5849;
constexpr double highPassHertz = 38.135;
constexpr double highPassQ = 0.5003;
constexpr double calibration = -0.691;

// Windows start a quarter of their length apart: 4410 frames for the standard 17640.
constexpr std::size_t hopsPerWindow = 4;
constexpr double relativeGate = 0.1;  // 10 LU under the ungated mean

void addWeightedPower(const std::vector<float>& channel, std::vector<double>& power) {
    Filter shelf(shelfHertz, shelfQ);
    Filter highPass(highPassHertz, highPassQ);
    for (std::size_t i = 0; i < channel.size(); ++i) {
        const auto [low, band, high] = shelf.step(channel[i]);
        // Weighting the three bands builds the shelf: lows keep gain 1 and highs get 1.5849, about
        // 4 dB.
        const double weighted = highPass.step(low + std::sqrt(shelfGain) * band + shelfGain * high).high;
        power[i] += weighted * weighted;
    }
}

std::vector<double> windowPowers(const Audio& audio, std::size_t window) {
    // The zeros that pad short audio guarantee at least one window, so `mean` does not divide by
    // zero.
    std::vector<double> power(std::max(audio.frames(), window));
    addWeightedPower(audio.left, power);
    addWeightedPower(audio.right, power);
    std::vector<double> windows;
    for (std::size_t start = 0; start + window <= power.size(); start += window / hopsPerWindow) {
        const double* first = &power[start];
        windows.push_back(std::accumulate(first, first + window, 0.0) / static_cast<double>(window));
    }
    return windows;
}

double mean(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

}  // namespace

double loudness(const Audio& audio, double window) {
    auto windows = windowPowers(audio, framesIn(window));
    const double gate = mean(windows) * relativeGate;
    // The loudest window is never under a tenth of the mean, so one remains. In silence the gate
    // is 0 and nothing is erased; the logarithm of 0 then gives minus infinity.
    std::erase_if(windows, [gate](double power) { return power < gate; });
    return calibration + 10 * std::log10(mean(windows));
}

}  // namespace bake
