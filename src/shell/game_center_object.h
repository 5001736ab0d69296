#pragma once

#include <span>

#include "platform/platform.h"
#include "shell/achievements.h"
#include "shell/game_state.h"
#include "shell/saved_data.h"

namespace brambleroo {

// Keeps the achievement flags and unlocks them on the device's games service. A report counts only while
// a player is signed in there, so callers report whenever the condition holds.
class GameCenterObject {
public:
    GameCenterObject(Platform& platform, GameState& state, SavedData& savedData);

    // Starts the sign-in. Nothing depends on its outcome, or on that of an unlock.
    void init();

    void reportAchievement(Achievement achievementToReport);
    void reportReached(std::span<const AchievementThreshold> thresholds, double figure);
    void reportOwnership();

    bool earned(Achievement achievement) const;

private:
    void authenticateUser();
    bool checkAuthentication() const;
    bool AchievementStatusChecker(Achievement iAchievement);
    const std::string& AchievementConvertor(Achievement id) const;
    void noAchievementLeftBehind();

    GamesService& service_;
    const Settings& settings_;
    GameState& state_;
    SavedData& savedData_;
};

}  // namespace brambleroo
