/*
 * Gives tests a game-box reply whose fields agree with each other, and a way to replace a few of
 * them. A test passes just its changes, which are laid over a fresh copy, so one test's record
 * never alters another's.
 */
#pragma once

#include <string>

#include "protocol/form.h"

namespace brambleroo {

// `form` with some variables set anew.
inline protocol::Form changed(protocol::Form form, const protocol::Form& changes) {
    for (const auto& [name, value] : changes) form.set(name, value);
    return form;
}

// A sound game-box record: three achievements, the middle one not earned, and five of six items owned.
inline protocol::Form sampleGame(const protocol::Form& changes = {}) {
    // Counts and lists go together, so changing one may call for another: numOfAchievements 3 has
    // three digits in achievementArray, three texts between bars and highlights from 0 to 2, and
    // numOfInventory 6 has six digits.
    return changed({{"shapeSize", "1281"},
                    {"gameTitle", "Sample"},
                    {"numOfAchievements", "3"},
                    {"numOfInventory", "6"},
                    {"timeStamp", "5"},
                    {"achievementArray", "101"},
                    {"gameXP", "75"},
                    {"highlightedAchievements", "0|1|2|0|1|2|0|1|2"},
                    {"achievementText", "First|Second|Third"},
                    {"gameStats", "12 m|34"},
                    {"gameStatTitle", "Best|Coins"},
                    {"inventoryArray", "101111"},
                    {"amountEarnedWhenActivated", "50"},
                    {"appleURL", "https://apple.example/phone"},
                    {"androidURL", "https://android.example/phone"},
                    {"appleTabletURL", "https://apple.example/tablet"},
                    {"androidTabletURL", "https://android.example/tablet"}},
                   changes);
}

}  // namespace brambleroo
