#pragma once

#include <array>
#include <string>

#include "engine/animals.h"
#include "platform/core/geometry.h"

namespace brambleroo {

// Where one animal's column stands, and the colour that its controls are named by.
struct ColumnLayout {
    int animal;
    const char* colour;
    Point corner;
    Point topperCorner;
    Point buttonCenter;
    double tagX;    // in the column
    bool mirrored;  // its tags reach leftwards from there

    // "om", the colour and the rest.
    std::string nameOf(const std::string& rest) const { return "om" + (colour + rest); }
    std::string tileName(int variant) const { return nameOf("Graphic" + std::to_string(variant)); }
    std::string number() const { return std::to_string(animal + 1); }
};

inline constexpr std::array<ColumnLayout, animalCount> columnLayouts{{
    {0, "Red", {75, 445}, {49, 350}, {274, 1348}, 359, false},
    {1, "Blue", {575, 445}, {550, 350}, {774, 1348}, 359, false},
    {2, "Green", {1074, 445}, {1047, 350}, {1274, 1348}, 360, false},
    {3, "Purple", {1574, 445}, {1550, 350}, {1774, 1348}, 8, true},
}};

// The tops of each variant's tile and tag, in its column.
inline constexpr std::array<double, variantCount> tileTops{-21, 171, 364, 556};
inline constexpr std::array<double, variantCount> tagTops{43, 235, 427, 619};

}  // namespace brambleroo
