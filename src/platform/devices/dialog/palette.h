#pragma once

#include "platform/core/color.h"

// The papers of the game's toy theatre.
namespace brambleroo::paper {

// A paper, and the shade along its lower edge.
struct Tones {
    Color face;
    Color shade;
};

inline constexpr Color plum{0x35202B};
inline constexpr Color shadow{plum.rgb, 0.28};
inline constexpr Color ink{0x4A2C2E};
inline constexpr Color faintInk{0x824F3A};

inline constexpr Tones cream{{0xFFF4DA}, {0xD7C4B5}};
inline constexpr Tones white{{0xFFFDF3}, {0xE9D8BC}};
inline constexpr Tones wood{{0x7B4632}, {0x5F352F}};
inline constexpr Tones hemp{{0xD9A866}, {0xAE7E56}};
inline constexpr Tones red{{0xE8402F}, {0xAC2530}};
inline constexpr Tones amber{{0xF3B64A}, {0xC78734}};
inline constexpr Tones leaf{{0xA3B033}, {0x6B8A30}};
inline constexpr Tones darkLeaf{{0x7FAE3F}, {0x3F6A3C}};
inline constexpr Tones berry{{0x9A4FDC}, {0x642F9F}};

}  // namespace brambleroo::paper
