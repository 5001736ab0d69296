#pragma once

#include <array>
#include <bitset>
#include <string>

#include "engine/animals.h"
#include "protocol/game_state_record.h"

namespace brambleroo {

// Everything that outlives a screen. The values here are those of a first start.
struct GameState {
    // Saved, each under its own name.
    protocol::PriceTable characterCosts = protocol::defaultCharacterCosts;
    Selection currentSelection = defaultSelection;
    int playerCoins = 0;
    double highScore = 0;  // metres, as are the two distances
    bool mBool = true;     // music on
    bool sBool = true;     // effects on
    int numSwitches = 0;
    std::string userID = protocol::noUserID;  // the arcade account that this progress belongs to
    double totalDistance = 0;
    double numberOfMultipliersPressed = 0;
    std::bitset<protocol::achievementCount> achievementArray;
    int gameXPEarned = protocol::minimumGameXP;
    bool first2500m = false;  // the one-time award was given
    bool first5000m = false;
    double achievementDistance = 0;  // gathered toward the next 10000 m award

    // Not saved.
    bool aMultPressed = false;  // this run has reached x2
    bool a10xPressed = false;   // this run has reached x5
    std::string gameID = protocol::bramblerooGameID;
    std::array<int, 4> awardAmounts{2, 25, 50, 75};

    // The points of award 1 to 4; the arcade may replace them.
    int& awardAmount(int awardID) { return awardAmounts.at(awardID - 1); }

    // What the arcade carries from device to device.
    protocol::Progress progress() const;

    // Takes another device's progress. It never takes an owned variant away.
    void adopt(const protocol::Progress& progress);

    // Back to a first start, but for the selection, the switches and what keeps the lifetime awards from
    // being given twice.
    void resetProgress();
};

// Adds to a counter, which stops at its maximum instead of wrapping.
void addCapped(int& counter, double amount);

}  // namespace brambleroo
