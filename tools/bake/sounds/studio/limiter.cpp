#include "sounds/studio/limiter.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace bake {
namespace {

constexpr double lookAhead = 0.0015;  // seconds; short, so that a struck note keeps its edge
constexpr double release = 0.06;      // seconds for the gain to win back two thirds of what it gave up

// The gain that each frame needs on its own.
std::vector<double> neededGains(const Audio& audio, double ceiling) {
    std::vector<double> needed(audio.frames(), 1);
    for (std::size_t i = 0; i < audio.frames(); ++i) {
        const double peak = std::max(std::abs(audio.left[i]), std::abs(audio.right[i]));
        if (peak > ceiling) needed[i] = ceiling / peak;
    }
    return needed;
}

// Each need held for `span` frames after its own and then released slowly. Frame k of the result
// stands for frame k of the audio; it runs `span` - 1 frames past the end for the smoothing to read.
std::vector<double> heldGains(const std::vector<double>& needed, std::size_t span) {
    const double recovery = 1 - std::exp(-1 / (release * sampleRate));
    std::vector<double> held(needed.size() + span - 1);
    double previous = 1;
    for (std::size_t k = 0; k < held.size(); ++k) {
        const std::size_t first = k + 1 > span ? k + 1 - span : 0;
        const std::size_t end = std::min(k + 1, needed.size());
        const double lowest = *std::min_element(needed.begin() + static_cast<std::ptrdiff_t>(first),
                                                needed.begin() + static_cast<std::ptrdiff_t>(end));
        previous = std::min(lowest, previous + (1 - previous) * recovery);
        held[k] = previous;
    }
    return held;
}

}  // namespace

void limitPeaks(Audio& audio, double ceiling) {
    if (audio.frames() == 0 || audio.peak() <= ceiling) return;
    const std::size_t span = std::max<std::size_t>(1, framesIn(lookAhead));
    const std::vector<double> held = heldGains(neededGains(audio, ceiling), span);
    // Each frame takes the mean of the held gains over the span ahead, so the gain falls in a ramp that
    // meets every peak at or under its need: all the gains averaged there hold that need.
    for (std::size_t i = 0; i < audio.frames(); ++i) {
        const auto window = held.begin() + static_cast<std::ptrdiff_t>(i);
        const double sum = std::accumulate(window, window + static_cast<std::ptrdiff_t>(span), 0.0);
        const auto gain = static_cast<float>(sum / static_cast<double>(span));
        audio.left[i] *= gain;
        audio.right[i] *= gain;
    }
}

}  // namespace bake
