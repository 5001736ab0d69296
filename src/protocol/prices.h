#pragma once

#include <array>

namespace brambleroo::protocol {

inline constexpr int animalCount = 4;   // jump, smash, fly, dig
inline constexpr int variantCount = 4;  // of each animal

// Coin prices by [animal][variant], both from 0. A price of 0 means that the variant is owned.
using PriceTable = std::array<std::array<int, variantCount>, animalCount>;

// The shop sells at these prices, and the server values a player's animals by them when it merges records.
inline constexpr PriceTable defaultCharacterCosts{{
    {0, 9000, 6000, 10000},
    {0, 7500, 10000, 3000},
    {0, 3000, 12000, 20000},
    {0, 6000, 3000, 9000},
}};

}  // namespace brambleroo::protocol
