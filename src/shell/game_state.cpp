/*
 * Converts between the live game state and the progress record that travels through the arcade.
 * progress() takes a snapshot, adopt() writes one back, and resetProgress() adopts a nearly
 * default one.
 */
#include "shell/game_state.h"

#include "protocol/text.h"

namespace brambleroo {

protocol::Progress GameState::progress() const {
    return {.userID = userID,
            .gameID = gameID,
            .gameXPEarned = gameXPEarned,
            .achievements = achievementArray,
            .inventory = protocol::ownedVariants(characterCosts),
            .playerCoins = playerCoins,
            .highScore = highScore,
            .numSwitches = numSwitches,
            .numberOfMultipliersPressed = numberOfMultipliersPressed,
            .achievementDistance = achievementDistance,
            .totalDistance = totalDistance};
}

void GameState::adopt(const protocol::Progress& progress) {
    userID = progress.userID;
    // The game is fixed, whatever the record names.
    gameID = protocol::bramblerooGameID;
    gameXPEarned = progress.gameXPEarned;
    achievementArray = progress.achievements;
    for (std::size_t item = 0; item < progress.inventory.size(); ++item) {
        // The inventory is flat, one row of variants after another: item variantCount is row 1,
        // column 0. A clear bit leaves the price alone, while the other figures are overwritten
        // even by smaller ones, so a high score of 900 can become 700.
        if (progress.inventory[item]) characterCosts[item / variantCount][item % variantCount] = 0;
    }
    playerCoins = progress.playerCoins;
    highScore = progress.highScore;
    numSwitches = progress.numSwitches;
    numberOfMultipliersPressed = progress.numberOfMultipliersPressed;
    achievementDistance = progress.achievementDistance;
    totalDistance = progress.totalDistance;
}

void GameState::resetProgress() {
    // Prices go back first, because adopt() can only zero them and would leave bought variants
    // owned.
    characterCosts = protocol::defaultCharacterCosts;
    adopt({.achievementDistance = achievementDistance});
}

void addCapped(int& counter, double amount) {
    // The sum is made as a double, so 2147483647 + 5 does not overflow an int before toInteger
    // limits it.
    counter = protocol::toInteger(counter + amount);
}

}  // namespace brambleroo
