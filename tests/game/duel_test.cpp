// Hit boxes come from the pictures, so only the real content can show that the run is fair.
#include "game/arena.h"
#include "playtest/bot.h"

namespace brambleroo {
namespace {

struct Hazard {
    const char* name;
    std::optional<Obstacle> obstacle;  // none: the gap
    std::vector<Animal> winners;
};

const Hazard hazards[] = {
    {"the jump block", Obstacle::jumpBlock, {Animal::jump}},
    {"the big breakable", Obstacle::bigBreakable, {Animal::smash}},
    {"the small breakable", Obstacle::smallBreakable, {Animal::jump, Animal::smash}},
    {"the tall dig obstacle", Obstacle::tallDig, {Animal::dig}},
    {"the low dig obstacle", Obstacle::lowDig, {Animal::dig}},
    {"the gap", std::nullopt, {Animal::fly}},
};

struct Approach {
    double phase;         // the share of a frame's way by which the hazard is late
    double windowOffset;  // it creeps ahead in the course of a stage
    std::size_t piece;    // of two pieces underfoot, the later in the ring decides
};

constexpr Approach approaches[] = {{0, 0, 0}, {0.35, 70, 5}, {0.7, 30, 2}};
constexpr double speeds[] = {1500, 1800, 2100, 2400, 2600, 2800, 3000, 3200};

enum class Outcome { through, dead, stuck };

Outcome duel(Arena& arena, Animal animal, const Hazard& hazard, double speed, const Approach& approach) {
    arena.start(animal, speed);
    arena.gameplay->actionWindow.x = approach.windowOffset;
    const GroundPiece& piece = arena.lay(hazard.obstacle ? Turf::decorated : Turf::gap,
                                         800 + approach.phase * speed / frameRate, approach.piece);
    if (hazard.obstacle) arena.put(*hazard.obstacle, piece);

    const bool through = arena.stepUntil([&] { return piece.x + piece.width() < 0; }) && arena.stepUntil([&] {
        return arena.state() == Character::State::running &&
               arena.sprite().y == arena.gameplay->performer.runHeight() &&
               arena.sprite().animSource() == arena.gameplay->puppet.costume(animal).runLoop;
    });
    if (through) return Outcome::through;
    return arena.fate == Gameplay::Fate::alive ? Outcome::stuck : Outcome::dead;
}

class Duel : public testing::TestWithParam<int> {};

TEST_P(Duel, OnlyTheRightAnimalGetsThrough) {
    const int variant = GetParam();
    Arena arena({variant, variant, variant, variant});
    for (const Hazard& hazard : hazards) {
        for (const Animal animal : allAnimals) {
            const Outcome expected =
                std::ranges::count(hazard.winners, animal) ? Outcome::through : Outcome::dead;
            for (const double speed : speeds) {
                for (const Approach& approach : approaches) {
                    EXPECT_EQ(duel(arena, animal, hazard, speed, approach), expected)
                        << animalNames[indexOf(animal)] << " against " << hazard.name << " at " << speed
                        << ", phase " << approach.phase;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Variant, Duel, testing::Range(1, variantCount + 1));

// The sanitizers make a run ten times as slow, and a few runs show them all that twenty would.
#ifdef __SANITIZE_ADDRESS__
constexpr int seeds = 2;
#else
constexpr int seeds = 20;
#endif

TEST(Autoplay, ReachesStage20OnNearlyEverySeedWithMixedVariants) {
    int reached = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
        Random random(seed);
        PlatformSetup setup = gameSetup();
        setup.seed = seed;
        Game game(makeArray<animalCount>([&](std::size_t) { return 1 + random.below(variantCount); }),
                  std::move(setup));
        game.tap("menuRun");
        reached += Bot(game).playUntil(20);
    }
    EXPECT_GE(reached, seeds - seeds / 20);
}

}  // namespace
}  // namespace brambleroo
