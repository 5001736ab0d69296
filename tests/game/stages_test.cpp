/*
 * Drives a live run frame by frame and checks how it passes from stage to stage: distance and
 * speeds, the rest zone, the animals' buttons and the coin multipliers. A test starts a run, skips
 * to a stage, lets its sign pass and then reads the run's state, the buttons or the texts on
 * screen. The timed expectations hold for an exact count of frames, so one frame more or less
 * before them changes the result.
 */
#include <set>

#include "game/game_fixture.h"
#include "playtest/bot.h"

namespace brambleroo {
namespace {

using testing::Contains;
using testing::ElementsAre;

struct StagesTest : testing::Test, Game {
    // Null when no such button is there, which places() takes to mean that it does not show.
    const Vx_graphic* button(Animal animal) {
        return dynamic_cast<const Vx_graphic*>(findControl(AnimalButtons::nameOf(animal)));
    }

    // The x of each button that shows.
    std::vector<double> places() {
        std::vector<double> xs;
        // The order is that of allAnimals, not from left to right, so two shuffles of the same
        // four places give different vectors.
        for (const Animal animal : allAnimals) {
            if (button(animal)) xs.push_back(button(animal)->x);
        }
        return xs;
    }

    // Lets the stage's sign come and go, and keeps the lane empty.
    void openQuietStage(int stage) {
        skipToStage(stage);
        // Clearing comes before each frame, so what one frame brings in is gone before the next.
        // The loop plays signFrames + 1 frames, one more than the sign needs.
        for (int frame = 0; frame <= signFrames; ++frame, frames(1)) gameplay().world.clear();
        run().restZone = false;
    }

    // Brings it onto the screen and touches it. One that does not travel in this stage is sent back.
    void touchMultiplier(int number) {
        Node& multiplier = *gameplay().world.multiplierLayer.children()[number - 1];
        multiplier.x = 1600;
        frames(1);
        // An x still at exactly 1600 after a frame belongs to a multiplier that stands still. At
        // 9000 the tap at 1700 cannot hit it.
        if (multiplier.x == 1600) multiplier.x = 9000;
        tap(Point{1700, 400});
    }
};

TEST_F(StagesTest, ThirtyNineFramesHoldThreeSlicesAndOneSpeedUp) {
    tap("menuRun");
    frames(39);
    EXPECT_EQ(run().distance, 4);
    EXPECT_EQ(run().speeds, (Speeds{125, 200, 1500}));
    frames(1);
    EXPECT_EQ(run().distance, 6);
    EXPECT_EQ(run().speeds, (Speeds{127, 202, 1501}));
    EXPECT_DOUBLE_EQ(gameplay().actionWindow.x, 40.0 / 30);
}

TEST_F(StagesTest, AStageClosesOnceItsLaneIsClearAndTheNextCountsOnceItsSignHasLeft) {
    startRun();
    Bot bot(*this);
    framesUntil([&] {
        bot.react();
        return run().distance >= 100;
    });
    // The rest zone begins at 100 while the stage count is still 1. The count rises only later,
    // when the lane is clear, so by then the distance has passed 100.
    EXPECT_TRUE(run().restZone);
    EXPECT_EQ(run().stageCount, 1);

    ASSERT_TRUE(bot.playUntil(2));
    const int distance = run().distance;
    EXPECT_GT(distance, 100);
    EXPECT_TRUE(gameplay().world.isClear());
    EXPECT_FALSE(run().restZone);
    EXPECT_EQ(gameplay().actionWindow.x, 0);

    // One frame short of the sign's end the speeds are still those the stage starts with. Two
    // frames later, at signFrames + 1, the first rise shows.
    frames(signFrames - 1);
    EXPECT_EQ(run().speeds, (Speeds{200, 400, 1550}));
    EXPECT_THAT(texts(), testing::Not(Contains(testing::EndsWith("m"))));
    frames(2);
    EXPECT_EQ(run().speeds.foregroundspeed, 1551);
    EXPECT_THAT(texts(), Contains(std::to_string(distance) + "m"));
}

TEST_F(StagesTest, PastStage30TheLastRowGoesOnEvery300Metres) {
    startRun();
    skipToStage(36);
    EXPECT_EQ(run().distance, 10000);
    EXPECT_EQ(run().speeds, (Speeds{4300, 4600, 3150}));
    EXPECT_EQ(run().stage().endDistance, 10300);
}

TEST_F(StagesTest, TheSignsBringTheButtonsThenTakeTheirColourThenShuffleThem) {
    startRun();
    EXPECT_THAT(places(), ElementsAre(274, 774));
    skipToStage(2);
    frames(slideFrames - 1);
    EXPECT_THAT(places(), ElementsAre(274, 774));
    // The third button appears at 1061, still 213 short of its resting place at 1274.
    frames(1);
    EXPECT_THAT(places(), ElementsAre(274, 774, 1061));
    frames(signFrames - slideFrames);
    openQuietStage(3);
    EXPECT_THAT(places(), ElementsAre(274, 774, 1274, 1774));

    openQuietStage(6);
    tap("digButton");
    EXPECT_EQ(button(Animal::dig)->bitmap.picture, root.vx.graphic("gpDigActiveNoColor"));
    EXPECT_EQ(button(Animal::jump)->bitmap.picture, root.vx.graphic("gpJumpInactiveNoColor"));

    std::set<std::vector<double>> orders;
    for (int stage = 7; stage < 12; ++stage) {
        openQuietStage(stage);
        EXPECT_THAT(places(), testing::UnorderedElementsAre(274, 774, 1274, 1774));
        // An order may come up twice, so five stages need to give only two different ones.
        orders.insert(places());
    }
    EXPECT_GT(orders.size(), 1U);
    EXPECT_EQ(button(Animal::dig)->bitmap.picture, root.vx.graphic("gpDigActive"));
}

TEST_F(StagesTest, OnlyAnotherAnimalsButtonIsASwitch) {
    startRun();
    sounds.clear();
    tap("jumpButton");
    tap("smashButton");
    EXPECT_THAT(sounds, ElementsAre(testing::StartsWith("JumpAction1_"), "Transform", "ButtonChange"));
    EXPECT_EQ(animal(), Animal::smash);
    EXPECT_EQ(state.numSwitches, 1);
}

TEST_F(StagesTest, MultipliersRaiseTheCoinValueForOneStage) {
    startRun();
    for (const auto& [stage, highest] : {std::pair{2, 1}, {3, 3}, {5, 4}, {7, 5}}) {
        openQuietStage(stage);
        EXPECT_EQ(gameplay().multipliers.currentMultiplier(), 1);
        // From the highest down, so that a lower one touched later must not lower the value.
        for (int number = 4; number > 0; --number) {
            touchMultiplier(number);
            frames(12);
        }
        EXPECT_EQ(gameplay().multipliers.currentMultiplier(), highest) << "stage " << stage;
        EXPECT_EQ(state.aMultPressed, highest >= 2);
        EXPECT_EQ(state.a10xPressed, highest == 5);
    }
    // The count runs on across stages: two multipliers travel in stage 3, three in stage 5 and
    // four in stage 7.
    EXPECT_EQ(state.numberOfMultipliersPressed, 2 + 3 + 4);

    gameplay().world.coins.coinList.front().moveTo({128, 540});
    gameplay().world.coins.coinList.front().coinGot = true;
    frames(1);
    EXPECT_THAT(texts(), Contains("5"));
}

TEST_F(StagesTest, AMultiplierCountsOnceHoweverOftenItIsTouchedAndOnlyWhenItArrives) {
    startRun();
    openQuietStage(3);
    touchMultiplier(1);
    tap("multiplier1");
    touchMultiplier(2);
    // Both touches are made, but the value stays at 1 until the multipliers arrive, within the
    // next 12 frames.
    EXPECT_EQ(gameplay().multipliers.currentMultiplier(), 1);
    frames(12);
    EXPECT_EQ(gameplay().multipliers.currentMultiplier(), 3);
    EXPECT_TRUE(state.aMultPressed);
}

}  // namespace
}  // namespace brambleroo
