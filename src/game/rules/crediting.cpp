/*
 * Turns a finished run into arcade requests, experience, achievements and lifetime totals.
 * `awardRun` pays for stage and distance; `creditRun` adds the run to the totals and pays
 * milestones from them. `awardRun` does not save, so its gains are stored with `creditRun`'s save.
 * Call each once per run, as a second call would pay again.
 */
#include "game/rules/crediting.h"

#include <algorithm>
#include <string>
#include <utility>

#include "shell/app_root.h"

namespace brambleroo {
namespace {

enum Award { baseline = 1, small, medium, large };

struct StageAward {
    int fromStage;
    Award award;
};

struct Milestone {
    double metres;  // in all, to be passed
    bool GameState::*given;
    Award award;
};

// Highest stage first, since `awardStage` pays the first row that fits: stage 5 gets medium, stage
// 1 nothing.
constexpr StageAward stageAwards[] = {{7, large}, {4, medium}, {2, small}};
constexpr Milestone milestones[] = {{2500, &GameState::first2500m, small},
                                    {5000, &GameState::first5000m, medium}};
constexpr double metresPerLargeAward = 10000;
constexpr int metresPerBaselineAward = 100;
constexpr int multiplierTapsForAchievement = 10;
constexpr int stageForAchievement = 10;

// The game's own total grows whether or not the request ever reaches the arcade.
void earn(AppRoot& root, Award award) {
    GameState& state = root.state;
    const auto request = award == baseline ? &ArcadeClient::earnBaselinePoints : &ArcadeClient::earnPoints;
    (root.pibbit().*request)(state.userID, state.gameID, std::to_string(award));
    addCapped(state.gameXPEarned, state.awardAmount(award));
}

void awardStage(AppRoot& root, int stage) {
    for (const auto& [fromStage, award] : stageAwards) {
        if (stage >= fromStage) return earn(root, award);
    }
}

void reportAchievements(GameCenterObject& gameCenter, const GameState& state, const RunState& run) {
    // This run's coins are not in the total yet; `creditRun` adds them later.
    gameCenter.reportReached(coinAchievements, state.playerCoins);
    gameCenter.reportReached(distanceAchievements, run.distance);
    const std::pair<Achievement, bool> feats[] = {
        {Achievement::A006, state.aMultPressed},
        {Achievement::A007, state.a10xPressed},
        {Achievement::A008, state.numberOfMultipliersPressed >= multiplierTapsForAchievement},
        {Achievement::A020, run.stageCount == stageForAchievement},
    };
    for (const auto& [achievement, done] : feats) {
        if (done) gameCenter.reportAchievement(achievement);
    }
}

void awardMilestones(AppRoot& root) {
    GameState& state = root.state;
    for (const auto& [metres, given, award] : milestones) {
        // The flag is set only once the distance is passed, as `&&` skips `std::exchange` before
        // that, and its old value bars a second payment.
        if (state.totalDistance > metres && !std::exchange(state.*given, true)) earn(root, award);
    }
    // The rest carries over: 10250 pays once and leaves 250, while exactly 10000 waits.
    if (state.achievementDistance > metresPerLargeAward) {
        state.achievementDistance -= metresPerLargeAward;
        earn(root, large);
    }
}

}  // namespace

void awardRun(AppRoot& root, const RunState& run) {
    awardStage(root, run.stageCount);
    reportAchievements(root.gameCenterObject, root.state, run);
    // Integer division pays for full hundreds only: 250 metres earn two baseline awards, 99 none.
    for (int count = run.distance / metresPerBaselineAward; count > 0; --count) earn(root, baseline);
}

void creditRun(AppRoot& root, const RunState& run) {
    GameState& state = root.state;
    state.highScore = std::max<double>(state.highScore, run.distance);
    state.totalDistance += run.distance;
    state.achievementDistance += run.distance;
    addCapped(state.playerCoins, run.coinCount);
    // Needs the new totals from above, and has to precede the save so that its flags are stored.
    awardMilestones(root);
    root.saveSharedObjects();
}

}  // namespace brambleroo
