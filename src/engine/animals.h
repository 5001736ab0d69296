#pragma once

#include <array>
#include <string>
#include <string_view>

#include "protocol/prices.h"

namespace brambleroo {

using protocol::animalCount;
using protocol::variantCount;

// Every per-animal table stands in this order, and every handle spells an animal this way.
inline constexpr std::array<std::string_view, animalCount> animalNames{"Jump", "Smash", "Fly", "Dig"};

inline constexpr int voiceTakeCount = 3;

// The equipped variant of each animal, from 1 to 4.
using Selection = std::array<int, animalCount>;
inline constexpr Selection defaultSelection{1, 1, 1, 1};

// One of the sixteen animals, and the handles of its assets.
struct AnimalVariant {
    int animal;   // 0 to 3
    int variant;  // 1 to 4

    std::string runLoop() const { return handle("gp", "Sheet"); }
    std::string action() const { return handle("gp", "Action"); }
    std::string transformIn() const { return handle("gpTransform", "In"); }
    std::string transformOut() const { return handle("gpTransform", "Out"); }
    std::string voice(int take) const { return handle("", "Action") + "_" + std::to_string(take); }
    std::string shopIcon() const { return handle("omIcon", ""); }

private:
    std::string handle(std::string prefix, std::string_view suffix) const {
        return prefix.append(animalNames[animal]).append(suffix) + std::to_string(variant);
    }
};

}  // namespace brambleroo
