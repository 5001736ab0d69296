// A player's progress as it travels between a device and the server: a record of 32 text slots.
#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/arcade.h"
#include "protocol/prices.h"

namespace brambleroo::protocol {

using GameStateRecord = std::vector<std::string>;

// The slots that mean something; the rest hold "0".
namespace slot {
enum : size_t {
    userID = 0,
    gameID = 1,
    gameXPEarned = 2,
    achievements = 3,
    inventory = 4,
    savedAt = 5,
    playerCoins = 11,
    highScore = 12,
    achievementsEarned = 13,
    variantsOwned = 14,
    numSwitches = 15,
    kilometres = 16,
    numberOfMultipliersPressed = 17,
    achievementDistance = 18,
    totalDistance = 31,
    count = 32,
};
}  // namespace slot

inline constexpr int achievementCount = 20;
inline constexpr int minimumGameXP = 50;

// One bit for each variant, at animal * variantCount + variant.
using Inventory = std::bitset<animalCount * variantCount>;

// The variants whose price is 0.
Inventory ownedVariants(const PriceTable& characterCosts);

// Everything in a record that a reader takes from it. The other slots follow from these.
struct Progress {
    std::string userID{noUserID};
    std::string gameID{bramblerooGameID};
    int gameXPEarned = minimumGameXP;
    std::bitset<achievementCount> achievements;
    Inventory inventory = ownedVariants(defaultCharacterCosts);
    int playerCoins = 0;
    double highScore = 0;  // metres, as are the two distances
    int numSwitches = 0;
    double numberOfMultipliersPressed = 0;
    double achievementDistance = 0;
    double totalDistance = 0;

    bool operator==(const Progress&) const = default;
};

// `savedAt` is in milliseconds since 1970.
GameStateRecord buildRecord(const Progress& progress, std::int64_t savedAt);

// Nothing for a record of fewer than 32 slots, or with anything but a finite, non-negative number in a
// numeric slot that is read. Integers lose their fraction and stop at their maximum, the points are at least
// 50, a missing flag is clear, and the free variants are always owned.
std::optional<Progress> readRecord(const GameStateRecord& record);

// Every slot followed by "|", and back.
std::string recordText(const GameStateRecord& record);
GameStateRecord splitRecord(std::string_view text);

}  // namespace brambleroo::protocol
