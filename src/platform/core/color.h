/*
 * Stores a colour as packed 8-bit channels and an alpha, and reads the channels as fractions.
 */
#pragma once

#include <cstdint>

namespace brambleroo {

struct Color {
    std::uint32_t rgb = 0;  // 0xRRGGBB
    double alpha = 1;

    // Each from 0 to 1.
    constexpr double red() const { return channel(16); }
    constexpr double green() const { return channel(8); }
    constexpr double blue() const { return channel(0); }

    bool operator==(const Color&) const = default;

private:
    // For 0xFF8000, a shift of 8 leaves 0x80 after the mask, so green is 128 / 255, about 0.5.
    constexpr double channel(int shift) const { return ((rgb >> shift) & 0xFF) / 255.0; }
};

}  // namespace brambleroo
