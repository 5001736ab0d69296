/*
 * Drives one animal at a time past hazards laid by hand and checks its height frame by frame,
 * along with its state, its clips and its sounds. The fixture is an Arena, so each test calls
 * start() first, which builds the gameplay, then puts something in the lane and steps. The helpers
 * measure through stepUntil(), which looks at its condition before it steps and gives up on a
 * death.
 */
#include "game/arena.h"

namespace brambleroo {
namespace {

using enum Character::State;
using testing::ElementsAre;
using testing::StartsWith;

struct CharacterTest : testing::Test, Arena {
    // How far up it moves in each frame, from the first in which it moves.
    std::vector<double> rises(std::size_t count) {
        std::vector<double> moves;
        // The starting height is kept in the lambda and replaced at each look, so a move is the
        // old y less the new one, positive upwards because y grows downwards. Still frames count
        // only after the first move.
        stepUntil([&, y = sprite().y]() mutable {
            const double move = std::exchange(y, sprite().y) - sprite().y;
            if (move != 0 || !moves.empty()) moves.push_back(move);
            return moves.size() == count;
        });
        // Shorter than `count` if the animal dies or the frames run out, which then fails the
        // comparison. No step follows the last move, so a second call carries on without losing
        // one.
        return moves;
    }

    void steps(int count) {
        while (count-- > 0) step();
    }

    void switchTo(Animal animal) { gameplay->character.switchTo(animal); }
    const Puppet::Costume& costume(Animal animal) { return gameplay->puppet.costume(animal); }
    // Down past 999 and back above 900 while still digging; the way down passes 900 too, which is
    // why the depth is needed.
    bool isPoppingUp() { return state() == digging && deepest > 999 && sprite().y < 900; }

    void digUntilPoppingUp() {
        // A depth left from an earlier dig would make the way down look like the way up.
        deepest = 0;
        ASSERT_TRUE(stepUntil([&] {
            deepest = std::max(deepest, sprite().y);
            return isPoppingUp();
        }));
    }

    double deepest = 0;
};

TEST_F(CharacterTest, AJumpRisesByWholeUnitsAndFallsInTheFrameOfItsTop) {
    start(Animal::jump);
    put(Obstacle::jumpBlock);
    // The fourteenth frame holds both the last rise of 3 and the first fall of 20, a net move of
    // -17.
    EXPECT_THAT(rises(17),
                ElementsAre(45, 45, 44, 43, 41, 39, 36, 33, 29, 25, 20, 15, 9, 3 - 20, -20, -20, -21));
    ASSERT_TRUE(stepUntil(running));
    EXPECT_THAT(game.sounds,
                testing::IsSupersetOf<testing::Matcher<std::string>>({"Jump", StartsWith("Land")}));
}

TEST_F(CharacterTest, AFlightGlidesUntilTheWindowHasLeftTheGap) {
    start(Animal::fly);
    const GroundPiece& gap = lay(Turf::gap, 800);
    EXPECT_THAT(rises(15), ElementsAre(35, 35, 34, 33, 31, 29, 26, 23, 19, 15, 10, 5, 0 - 5, -5, -5));

    ASSERT_TRUE(stepUntil([&] { return gap.x + gap.width() < 600; }));
    EXPECT_THAT(sprite().currentFrameNumber(), testing::AllOf(testing::Ge(7), testing::Lt(14)));
    // Past the gap it drops by 20 a frame, no longer by the 5 of the glide.
    EXPECT_THAT(rises(2), ElementsAre(-20, -20));
}

TEST_F(CharacterTest, ATriggerCoinSetsOffTheJumperAlone) {
    for (const Animal animal : allAnimals) {
        start(animal);
        Coin& coin = gameplay->world.coins.coinList.front();
        coin.x = 800;
        coin.iType = Coin::jumpTrigger;
        steps(6);
        EXPECT_EQ(state(), animal == Animal::jump ? jumping : running);
    }
}

TEST_F(CharacterTest, ASwitchShowsTheOldAnimalOutAndTheNewOneIn) {
    start(Animal::jump);
    switchTo(Animal::fly);
    std::vector<AnimSourcePtr> shown;
    // The step comes after the look, so the clip set by the switch itself is recorded too.
    for (int frame = 0; frame < 20; ++frame, step()) {
        if (shown.empty() || shown.back() != sprite().animSource()) shown.push_back(sprite().animSource());
    }
    EXPECT_THAT(shown, ElementsAre(costume(Animal::jump).transformIn, costume(Animal::fly).transformOut,
                                   costume(Animal::fly).runLoop));
    EXPECT_EQ(sprite().y, 630);
}

TEST_F(CharacterTest, ASwitchOnTheWayUpFallsAndCannotActBeforeItLands) {
    start(Animal::jump);
    put(Obstacle::jumpBlock);
    ASSERT_TRUE(stepUntil(jumping));
    steps(9);
    switchTo(Animal::fly);
    gameplay->world.obstacles.obstacleReset();
    lay(Turf::gap, 600);
    EXPECT_THAT(rises(3), ElementsAre(-10, -10, -10));
    EXPECT_FALSE(stepUntil(flying));
    // stepUntil() is also false when time runs out, so the fate shows that it was the gap that
    // ended it.
    EXPECT_EQ(fate, Gameplay::Fate::fellOut);
}

TEST_F(CharacterTest, AJumperCalledInMidAirStillClearsTheBlock) {
    start(Animal::jump);
    put(Obstacle::jumpBlock);
    ASSERT_TRUE(stepUntil(jumping) && stepUntil(falling));
    switchTo(Animal::smash);
    switchTo(Animal::jump);
    const ObstacleContainer& block = put(Obstacle::jumpBlock, lay(Turf::decorated, -200));
    EXPECT_TRUE(stepUntil([&] { return block.x < -1000 && state() == running; }));
}

TEST_F(CharacterTest, ADigCutShortOnItsWayUpDoesNotSpoilTheNext) {
    start(Animal::dig);
    put(Obstacle::tallDig);
    const std::vector<double> wholeDig = rises(30);
    ASSERT_TRUE(stepUntil(running));

    put(Obstacle::tallDig);
    digUntilPoppingUp();
    switchTo(Animal::smash);
    ASSERT_TRUE(stepUntil(running));
    switchTo(Animal::dig);
    put(Obstacle::tallDig);
    ASSERT_TRUE(stepUntil(digging));
    // The dig's first move fell in the frame that set the state, before rises() began to measure,
    // so the whole dig is compared from its second move.
    EXPECT_THAT(rises(29), testing::ElementsAreArray(wholeDig.begin() + 1, wholeDig.end()));
}

TEST_F(CharacterTest, ADiggerStillComingDownDigsAgain) {
    start(Animal::dig);
    put(Obstacle::lowDig);
    ASSERT_TRUE(stepUntil(digging) && stepUntil(falling));
    put(Obstacle::lowDig, lay(Turf::decorated, 0));
    digUntilPoppingUp();
    EXPECT_TRUE(stepUntil(running));
}

TEST_F(CharacterTest, PickupsClimbTheScaleAndEveryTwentiethAddsAFlourish) {
    start(Animal::smash);
    for (int pickup = 0; pickup < 120; ++pickup, step()) {
        Coin& coin = gameplay->world.coins.coinList[pickup % Coins::coinCount];
        coin.moveTo({runX, 540});
        coin.coinGot = true;
    }
    EXPECT_EQ(gameplay->run.coinCount, 120);

    std::erase_if(game.sounds, [](const std::string& sound) { return !sound.starts_with("Coin"); });
    // The twentieth pickup sounds CoinSound19 and then a marker, and the scale starts again at 0.
    // The 120 pickups give six markers, and the sixth is CoinMarker0 again.
    EXPECT_THAT(std::vector(game.sounds.begin() + 18, game.sounds.begin() + 22),
                ElementsAre("CoinSound18", "CoinSound19", "CoinMarker0", "CoinSound0"));
    std::erase_if(game.sounds, [](const std::string& sound) { return sound.starts_with("CoinSound"); });
    EXPECT_THAT(game.sounds, ElementsAre("CoinMarker0", "CoinMarker1", "CoinMarker2", "CoinMarker3",
                                         "CoinMarker4", "CoinMarker0"));
}

}  // namespace
}  // namespace brambleroo
