#include "server/games/merge.h"

#include <algorithm>

namespace brambleroo::server {
namespace {

using protocol::Progress;

std::int64_t priceOf(const protocol::Inventory& inventory) {
    std::int64_t total = 0;
    for (size_t variant = 0; const auto& prices : protocol::defaultCharacterCosts) {
        for (const int price : prices) total += inventory[variant++] ? price : 0;
    }
    return total;
}

// A purchase leaves wealth as it was, so wealth, unlike coins, only grows and the larger is the later.
std::int64_t wealthOf(const Progress& progress) {
    return progress.playerCoins + priceOf(progress.inventory);
}

}  // namespace

Progress merge(const Progress& device, const Progress& stored) {
    const auto larger = [&](auto Progress::*figure) { return std::max(device.*figure, stored.*figure); };
    const protocol::Inventory inventory = device.inventory | stored.inventory;
    const std::int64_t coins = std::max(wealthOf(device), wealthOf(stored)) - priceOf(inventory);
    const Progress& farther = stored.totalDistance > device.totalDistance ? stored : device;
    return {
        .userID = device.userID,
        .gameID = device.gameID,
        .gameXPEarned = larger(&Progress::gameXPEarned),
        .achievements = device.achievements | stored.achievements,
        .inventory = inventory,
        .playerCoins = static_cast<int>(std::max<std::int64_t>(coins, 0)),
        .highScore = larger(&Progress::highScore),
        .numSwitches = larger(&Progress::numSwitches),
        .numberOfMultipliersPressed = larger(&Progress::numberOfMultipliersPressed),
        .achievementDistance = farther.achievementDistance,
        .totalDistance = farther.totalDistance,
    };
}

}  // namespace brambleroo::server
