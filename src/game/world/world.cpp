#include "game/world/world.h"

#include "game/rules/motion.h"

namespace brambleroo {
namespace {

constexpr Sway foregroundSways[] = {{0.25, frameRate / 2.0}, {0.5, frameRate / 5.0}};

}  // namespace

World::World(Node& parent, Vandrix& vx, RunState& run)
    : scenery(parent, vx),
      fg(parent),
      ground(fgObjects, vx, run),
      obstacles(fgObjects, vx, run),
      coins(fgObjects, vx, run),
      run_(run) {
    fgChar.takesPointer = false;
}

void World::bob() {
    scenery.midgroundFloat(run_.floatCycle);
    scenery.backgroundFloat(run_.floatCycle);
    foregroundFloat();
}

void World::scroll() {
    scenery.backgroundUpdate(run_.speeds.backgroundspeed);
    scenery.midgroundUpdate(run_.speeds.midgroundspeed);
    ground.groundUpdate([this](GroundPiece& piece, std::size_t index) { furnish(piece, index); });
}

bool World::isClear() const {
    return obstacles.allFree() && !ground.hasGap() && !ground.hasCoins();
}

void World::clear() {
    run_.restZone = true;
    obstacles.obstacleReset();
    coins.coinReset();
    ground.groundReset();
}

// A layer swings to one side of its start only, so one that began again from where it stood would creep
// further off with every run.
void World::restartBobbing() {
    run_.floatCycle = 0;
    scenery.bg.y = fg.y = 0;
}

void World::foregroundFloat() {
    for (const Sway& sway : foregroundSways) fg.y += sway.sine(run_.floatCycle);
}

// Only every other piece may take an obstacle, which leaves the player time to switch.
void World::furnish(GroundPiece& piece, std::size_t index) {
    if (run_.restZone) return;
    if (index % 2 == 1) return coins.coinPlacer(piece, std::nullopt);
    if (piece.turf() == Turf::plain || piece.turf() == Turf::gap) return;
    if (const ObstacleContainer* slot = obstacles.obstaclePlacer(piece))
        coins.coinPlacer(piece, slot->iType());
}

}  // namespace brambleroo
