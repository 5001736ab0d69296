#include "platform/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace brambleroo {
namespace {

// From silence to full gain in a second: slow enough not to ripple with a bass note's waves.
constexpr float recoveryPerBlock = static_cast<float>(Limiter::blockLength) / sampleRate;

// The greatest gain, up to 1, at which `block` stays under the ceiling.
float allowanceOf(std::span<const Sample> block) {
    float peak = Limiter::ceiling;
    for (const Sample& sample : block) peak = std::max({peak, std::abs(sample.left), std::abs(sample.right)});
    return Limiter::ceiling / peak;
}

}  // namespace

void Limiter::exchange(std::span<Sample, blockLength> block) {
    const float allowance = allowanceOf(block);
    const float target = std::min({heldAllowance_, allowance, gain_ + recoveryPerBlock});
    for (std::size_t i = 0; i < blockLength; ++i) {
        const float gain = std::lerp(gain_, target, static_cast<float>(i + 1) / blockLength);
        std::swap(block[i], held_[i]);
        block[i].left *= gain;
        block[i].right *= gain;
    }
    heldAllowance_ = allowance;
    gain_ = target;
}

}  // namespace brambleroo
