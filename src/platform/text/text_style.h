#pragma once

#include <string_view>

#include "platform/core/color.h"

namespace brambleroo {

// The faces that a style may ask for. PT Sans stands in for both.
inline constexpr std::string_view regularFont = "Myriad Pro";
inline constexpr std::string_view boldFont = "Myriad Pro Bold";

// A line is this many times its type size high, with its capitals in the middle.
inline constexpr double lineHeightPerSize = 1.2;

enum class Align { left, center, right };

struct TextStyle {
    std::string_view font = regularFont;
    double size = 40;
    Color color;
    Align align = Align::left;
    bool bold = false;
    bool italic = false;
    double leading = 0;  // extra space between lines

    bool operator==(const TextStyle&) const = default;
};

// What becomes of a text that is too large for its frame.
enum class Overflow {
    clip,       // cut off at the sides; whole lines show, and the rest can be scrolled to
    ellipsize,  // ends in "…"
    shrink,     // set smaller, down to half its size, and ellipsized if even that is too large
};

// The room that a text has, from the origin of its field.
struct TextFrame {
    double width = 0;   // 0: as wide as the text
    double height = 0;  // 0: as high as the text
    bool wrap = false;
    Overflow overflow = Overflow::clip;
    bool middle = false;  // the text stands halfway down, not at the top

    bool operator==(const TextFrame&) const = default;
};

}  // namespace brambleroo
