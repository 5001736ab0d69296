/*
 * Moves the reusable slots along with the lane and refills those that are free. obstacleUpdate
 * marks a slot once it has scrolled away, and the mark stays until obstaclePlacer gives that slot
 * a new obstacle. What comes next is drawn from the kinds the stage allows, with a correction when
 * one kind holds too many slots.
 */
#include "game/world/obstacle_slots.h"

#include <algorithm>

#include "engine/vandrix.h"

namespace brambleroo {
namespace {

// One entry for each slot; with two of each kind, neither starts at tooManyOfAKind.
constexpr std::array firstObstacles{Obstacle::jumpBlock, Obstacle::bigBreakable, Obstacle::jumpBlock,
                                    Obstacle::bigBreakable};
constexpr double awayX = -3000;
constexpr int tooManyOfAKind = 3;

}  // namespace

ObstacleSlots::ObstacleSlots(Node& parent, Vandrix& vx, const RunState& run)
    : obstacleList(makeArray<slotCount>(
          [&](std::size_t index) { return ObstacleContainer(parent, vx, firstObstacles[index]); })),
      run_(run),
      random_(vx.platform.random) {}

const ObstacleContainer* ObstacleSlots::obstaclePlacer(const GroundPiece& piece) {
    const auto slot = std::ranges::find_if(obstacleList, &ObstacleContainer::needNewObstacle);
    if (slot == obstacleList.end()) return nullptr;
    slot->place(drawSuccessor(slot->iType()), piece);
    return &*slot;
}

void ObstacleSlots::obstacleUpdate() {
    for (ObstacleContainer& slot : obstacleList) {
        scrollLeft(slot, run_.speeds.foregroundspeed);
        slot.needNewObstacle = slot.needNewObstacle || hasScrolledAway(slot);
    }
}

void ObstacleSlots::obstacleReset() {
    for (ObstacleContainer& slot : obstacleList) slot.x = awayX;
}

bool ObstacleSlots::allFree() const {
    return std::ranges::all_of(obstacleList, &ObstacleContainer::needNewObstacle);
}

// A slot whose last kind fills most of the slots takes the other one while there are but two to choose
// from, and gets a second draw later on.
Obstacle ObstacleSlots::drawSuccessor(Kind previous) {
    const Obstacle drawn = draw();
    // The count includes the slot being refilled. If it is one of three jump blocks and the stage
    // has two kinds, it becomes a bigBreakable, which leaves two.
    if (std::ranges::count(obstacleList, previous, &ObstacleContainer::iType) < tooManyOfAKind) return drawn;
    if (run_.stage().obstacleKinds > 2) return draw();
    return previous == Kind::jumpBlock ? Obstacle::bigBreakable : Obstacle::jumpBlock;
}

Obstacle ObstacleSlots::draw() {
    // Three kinds give 0 to 2: jumpBlock, bigBreakable or tallDig.
    return static_cast<Obstacle>(random_.below(run_.stage().obstacleKinds));
}

}  // namespace brambleroo
