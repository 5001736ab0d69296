/*
 * Hands finished runs, written out as RunState values, to awardRun() and then creditRun(), and
 * reads what came of them from the arcade's lists and the game state. The state lasts through a
 * test, so later expectations build on the earlier runs. The last test goes through the menu
 * instead.
 */
#include "game/rules/crediting.h"

#include "game/menus.h"
#include "shell/shell_fixture.h"

namespace brambleroo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct CreditingTest : testing::Test, ShellRig {
    // The awards that it asked for, but for the baseline ones.
    std::vector<std::string> endRun(const RunState& run) {
        awardRun(root, run);
        creditRun(root, run);
        return std::exchange(arcade.awards, {});
    }

    bool earned(Achievement achievement) const { return root.gameCenterObject.earned(achievement); }
};

TEST_F(CreditingTest, TheStageOfTheDeathDecidesItsAward) {
    EXPECT_THAT(endRun({.stageCount = 1}), IsEmpty());
    for (const auto& [stage, award] : {std::pair{2, "2"}, {3, "2"}, {4, "3"}, {6, "3"}, {7, "4"}, {31, "4"}})
        EXPECT_THAT(endRun({.stageCount = stage}), ElementsAre(award)) << "stage " << stage;
    // Stages 2 and 3 bring 25 each, 4 and 6 bring 50, 7 and 31 bring 75; the first 50 is there
    // once, however many runs.
    EXPECT_EQ(state.gameXPEarned, 50 + 2 * (25 + 50 + 75));
}

TEST_F(CreditingTest, EveryWhole100MetresIsABaselineAward) {
    for (const auto& [distance, count] : {std::pair{99, 0}, {100, 1}, {250, 2}, {1000, 10}}) {
        endRun({.distance = distance});
        EXPECT_EQ(std::exchange(arcade.baselineAwards, {}), std::vector<std::string>(count, "1"));
    }
    // The four runs hold 0 + 1 + 2 + 10 = 13 whole hundreds, worth 2 each.
    EXPECT_EQ(state.gameXPEarned, 50 + 13 * 2);
    EXPECT_EQ(state.highScore, 1000);
}

TEST_F(CreditingTest, LifetimeMilestonesMustBePassedAndComeOnceEach) {
    EXPECT_THAT(endRun({.distance = 2500}), IsEmpty());
    // The total goes from 2500, which earned nothing, to 2501.
    EXPECT_THAT(endRun({.distance = 1}), ElementsAre("2"));
    EXPECT_THAT(endRun({.distance = 22499}), ElementsAre("3", "4"));
    EXPECT_EQ(state.achievementDistance, 15000);
    EXPECT_THAT(endRun({}), ElementsAre("4"));
    EXPECT_THAT(endRun({}), IsEmpty());
    EXPECT_EQ(protocol::readRecord(arcade.synced.back())->totalDistance, 25000);
}

TEST_F(CreditingTest, AchievementsGoByTheRunAndByTheBalanceBeforeIt) {
    using enum Achievement;
    state.playerCoins = 1900;
    state.aMultPressed = true;
    state.numberOfMultipliersPressed = 9;
    endRun({.stageCount = 11, .distance = 1000, .coinCount = 200});
    for (const Achievement achievement : {A001, A002, A006}) EXPECT_TRUE(earned(achievement));
    for (const Achievement achievement : {A003, A007, A008, A014, A020}) EXPECT_FALSE(earned(achievement));

    state.a10xPressed = true;
    state.numberOfMultipliersPressed = 10;
    // The first run was judged with 1900 coins, since endRun() awards before it credits; this one
    // starts from 2100.
    endRun({.stageCount = 10});
    for (const Achievement achievement : {A007, A008, A014, A020}) EXPECT_TRUE(earned(achievement));
}

TEST_F(CreditingTest, TheMenuReportsASignInToTheArcade) {
    Menus screen(root);
    screen.activate();
    frames(1);
    EXPECT_FALSE(earned(Achievement::A019));
    arcade.signedIn = true;
    // The menu notices the sign-in in a frame of its own, not at the moment it happens.
    frames(1);
    EXPECT_TRUE(earned(Achievement::A019));
}

}  // namespace
}  // namespace brambleroo
