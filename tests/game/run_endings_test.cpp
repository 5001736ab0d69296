// Death, restart, pause and exit, through the real buttons.
#include "game/game_fixture.h"

namespace brambleroo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

// Places rather than names, so that a press can be made where a button is hidden or gone.
constexpr Point smashButton{774, 1300};
constexpr Point pauseButton{2286, 118};

struct RunEndingsTest : testing::Test, Game {
    void pause() {
        tap(pauseButton);
        // Until the board has slid all the way in.
        frames(slideFrames);
    }

    // Presses where the two buttons are, whether or not they show.
    bool runButtonsAnswer() {
        const int switches = state.numSwitches;
        tap(smashButton);
        tap(pauseButton);
        // Either sign will do: a switch of animal or a click. The sounds are emptied as they are
        // counted, so that an old click is not taken for a new one.
        return state.numSwitches > switches ||
               std::ranges::count(std::exchange(sounds, {}), "ButtonClick") > 0;
    }

    void expectRunButtonsDeadFor(int count) {
        sounds.clear();
        // Presses before each frame, the first at once. When it passes, the game has also moved on
        // by `count` frames, and callers rely on that.
        for (int frame = 0; frame < count; ++frame, frames(1)) ASSERT_FALSE(runButtonsAnswer()) << frame;
    }

    double laneX() { return gameplay().world.ground.groundList().front().x; }

    // Every way out of a run must end here: menu speeds, stage 1, the jumper at its running
    // height, and no gap or multiplier left over.
    void expectTheLaneAtRest() {
        EXPECT_EQ(run().speeds, menuSpeeds);
        EXPECT_EQ(run().stageCount, 1);
        EXPECT_EQ(animal(), Animal::jump);
        EXPECT_EQ(gameplay().puppet.gameplayCharacter.y, 550);
        EXPECT_FALSE(run().recordDistance || state.aMultPressed || gameplay().world.ground.hasGap());
    }

    // Far into a run, with something to lose.
    void playToStage8() {
        // The sign of stage 8 is waited out before the figures are set, so the callers start from
        // 1750 metres and 300 coins.
        startRun();
        skipToStage(8);
        frames(signFrames + 2);
        tap("digButton");
        run().distance = 1750;
        run().coinCount = 300;
        state.aMultPressed = true;
    }
};

TEST_F(RunEndingsTest, ADeathStopsTheWorldThenCreditsTheRunOnceAndShowsItsFigures) {
    playToStage8();
    run().gpCycle = 13;  // a slice is due in the frame of the death
    const auto saves = root.saveCount();
    const double x = laneX();
    die();
    frames(curtainFrames - 1);
    // The position was taken before the death, so not even the frame of the death may move the
    // lane; nor is anything saved while the curtain is still closing.
    EXPECT_EQ(laneX(), x);
    EXPECT_EQ(root.saveCount(), saves);

    frames(60);
    EXPECT_EQ(root.saveCount(), saves + 1);
    EXPECT_EQ(state.playerCoins, 300);
    // Stage 8 brings 75, as every stage from the seventh does, and 1750 metres hold 17 whole
    // hundreds at 2 each: 159 in all.
    EXPECT_EQ(state.gameXPEarned, 50 + 75 + 17 * 2);
    EXPECT_THAT(texts(), ElementsAre("1750m", "$300", "High Score:", "1750m"));
    EXPECT_THAT(sounds, Contains("GameOver").Times(1));
    EXPECT_EQ(sounds.back(), "MenuMusic");
    expectTheLaneAtRest();

    tap("exitButton");
    frames(31);
    EXPECT_TRUE(inMenu());
    EXPECT_THAT(texts(), ElementsAre("HighScore:", "1750"));
}

TEST_F(RunEndingsTest, AMultiplierUnderTheCurtainTakesNoTouchIntoTheNextRun) {
    playToStage8();
    gameplay().world.multiplierLayer.children().front()->x = 800;
    die();
    tap("multiplier1");
    // A second is enough for a touch that was only delayed to show up.
    frames(frameRate);
    EXPECT_EQ(state.numberOfMultipliersPressed, 0);
    EXPECT_FALSE(state.aMultPressed);
}

TEST_F(RunEndingsTest, ACrashSoundsTwice) {
    startRun();
    // Nobody steers, so the run ends by a hazard of its own and not by die(), after which the
    // sound comes once.
    framesUntil([&] { return !gameplay().underWay(); });
    EXPECT_THAT(sounds, Contains("GameOver").Times(2));
}

TEST_F(RunEndingsTest, ARestartIsAFreshRunWhoseButtonsAnswerAtOnce) {
    playToStage8();
    die();
    expectRunButtonsDeadFor(60);
    tap("playSmall");
    // Pressed in the same frame as the restart, which has already been accepted; the exit must be
    // ignored.
    tap("exitButton");
    EXPECT_EQ(run().speeds.midgroundspeed, 150);
    frames(1);
    EXPECT_FALSE(inMenu());
    EXPECT_EQ(run().coinCount + run().distance, 0);
    EXPECT_EQ(findControl("flyButton"), nullptr);
    tap(smashButton);
    EXPECT_EQ(animal(), Animal::smash);
}

TEST_F(RunEndingsTest, ARunThatEndsUnderItsSignTakesTheSignWithIt) {
    tap("menuRun");
    // The sign needs 106 frames to come and go, so after 30 it is still up.
    frames(30);
    die();
    frames(signFrames);
    // An exact list, so a text left over from the sign would fail it.
    EXPECT_THAT(texts(), ElementsAre("4m", "$0", "High Score:", "4m"));
    EXPECT_FALSE(run().recordDistance);

    tap("playSmall");  // through the faded menu
    frames(30);
    die();
    frames(curtainFrames + 1);
    tap("exitButton");
    frames(signFrames);
    EXPECT_THAT(texts(), ElementsAre("HighScore:", "4"));
}

TEST_F(RunEndingsTest, APauseHoldsTheRunUntilTheBoardHasLeft) {
    startRun();
    tap(smashButton);
    pause();
    const double x = laneX();
    tap("pauseMusic");
    EXPECT_FALSE(state.mBool);

    tap("pausePlay");
    // Play was pressed first and wins; had the exit counted, the lane would not move again below.
    tap("pauseExit");
    expectRunButtonsDeadFor(slideFrames - 1);
    EXPECT_EQ(laneX(), x);
    frames(20);
    EXPECT_NE(laneX(), x);
    EXPECT_EQ(gameplay().puppet.gameplayCharacter.animSource(),
              gameplay().puppet.costume(Animal::smash).runLoop)
        << "the transform that the pause cut short has completed";
    EXPECT_TRUE(runButtonsAnswer());
}

TEST_F(RunEndingsTest, AnExitFromThePauseBoardCreditsNothing) {
    playToStage8();
    pause();
    const protocol::Progress before = state.progress();
    const auto saves = root.saveCount();
    tap("pauseExit");
    expectRunButtonsDeadFor(50);
    EXPECT_TRUE(inMenu());
    // The 1750 metres were never credited, so the high score is still 0.
    EXPECT_THAT(texts(), ElementsAre("HighScore:", "0"));
    EXPECT_EQ(state.progress(), before);
    EXPECT_EQ(root.saveCount(), saves);
    expectTheLaneAtRest();

    startRun();
    EXPECT_THAT(texts(), IsSupersetOf({"0", "16m"}));
    // The same place as the smashButton constant, which the blind presses depend on.
    EXPECT_EQ(findControl("smashButton")->x, 774);
}

TEST_F(RunEndingsTest, TheLayersDoNotCreepFromRunToRun) {
    tap("menuRun");
    // A small offset left behind by each death would add up over ten rounds and pass the
    // tolerance.
    for (int round = 0; round < 10; ++round) {
        frames(20);
        die();
        frames(curtainFrames + 1);
        tap("playSmall");
    }
    EXPECT_NEAR(gameplay().world.fg.y, 0, 5);
    EXPECT_NEAR(gameplay().world.scenery.bg.y, 0, 5);
}

TEST_F(RunEndingsTest, NorDoesTheMenu) {
    for (int round = 0; round < 20; ++round) {
        startRun();
        pause();
        tap("pauseExit");
        frames(20);  // to the top of its swing
    }
    EXPECT_NEAR(findControl("menuRun")->stageBounds().center().y, 630, 30);
}

// Through the bounce screen, as a sign-out in the arcade does.
TEST_F(RunEndingsTest, LeavingAtAnyMomentLeavesNothingBehind) {
    const auto census = [&] {
        // Long enough for whatever is still running to finish, so that only what would stay for
        // good is counted.
        frames(150);
        return std::tuple(Node::liveCount(), root.vx.numProcesses(), platform.timeline.runningCount(),
                          texts());
    };
    const auto rebuild = [&] {
        root.loadingScreen.bounce();
        settle();
    };
    const auto amidStage3 = [&] {
        startRun();
        skipToStage(3);
        frames(slideFrames);
        ObstacleContainer& slot = gameplay().world.obstacles.obstacleList.front();
        slot.place(Obstacle::bigBreakable, gameplay().world.ground.groundList().back());
        slot.smash();
    };
    const std::function<void()> moments[] = {
        rebuild,
        [&] { tap("menuRun"); },
        amidStage3,
        [&] {
            startRun();
            tap(pauseButton);
        },
        [&] {
            startRun();
            pause();
            tap("pausePlay");
        },
        [&] {
            tap("menuRun");
            die();
        },
    };
    // The first moment is a bare rebuild, which shows that rebuilding alone changes none of the
    // counts. All the moments share one game, so a leftover from one would also spoil those after
    // it.
    const auto fresh = census();
    for (const auto& reach : moments) {
        reach();
        // Straight after the moment, with its animations still in progress.
        rebuild();
        EXPECT_EQ(census(), fresh);
    }
}

}  // namespace
}  // namespace brambleroo
