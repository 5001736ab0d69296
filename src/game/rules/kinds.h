#pragma once

#include <array>
#include <cstddef>

namespace brambleroo {

enum class Animal { jump = 1, smash, fly, dig };

inline constexpr std::array allAnimals{Animal::jump, Animal::smash, Animal::fly, Animal::dig};

// The animal's place in every per-animal table.
constexpr std::size_t indexOf(Animal animal) {
    return static_cast<std::size_t>(animal) - 1;
}

// What a ground piece or an obstacle is to the character.
enum class Kind { solidGround, jumpBlock, bigBreakable, flyGap, digObstacle, smallBreakable };

constexpr bool beats(Animal animal, Kind kind) {
    switch (animal) {
        case Animal::jump: return kind == Kind::jumpBlock || kind == Kind::smallBreakable;
        case Animal::smash: return kind == Kind::bigBreakable || kind == Kind::smallBreakable;
        case Animal::fly: return kind == Kind::flyGap;
        case Animal::dig: return kind == Kind::digObstacle;
    }
    return false;
}

}  // namespace brambleroo
