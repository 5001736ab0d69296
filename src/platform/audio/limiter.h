#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "platform/audio/sound_clip.h"

namespace brambleroo {

// Keeps a mix below full scale by turning it down smoothly just before a peak, instead of clipping it.
// To see peaks coming it delays the mix by one block; quieter sound passes unchanged.
class Limiter {
public:
    static constexpr std::size_t blockLength = 64;
    static constexpr float ceiling = 0.98F;

    // Takes the next block and leaves the previous one in its place.
    void exchange(std::span<Sample, blockLength> block);

private:
    std::array<Sample, blockLength> held_{};
    float heldAllowance_ = 1;
    float gain_ = 1;
};

}  // namespace brambleroo
