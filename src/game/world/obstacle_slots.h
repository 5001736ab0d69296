#pragma once

#include <array>

#include "game/rules/run_state.h"
#include "game/world/obstacle_container.h"

namespace brambleroo {

// The four slots that all of a run's obstacles live in, and the draw of what comes next.
class ObstacleSlots {
public:
    static constexpr std::size_t slotCount = 4;

    ObstacleSlots(Node& parent, Vandrix& vx, const RunState& run);

    // Stands an obstacle of the current stage on the piece. Null when every slot is in use.
    const ObstacleContainer* obstaclePlacer(const GroundPiece& piece);

    void obstacleUpdate();

    // Sends them all away; the next frame frees them.
    void obstacleReset();

    bool allFree() const;

    std::array<ObstacleContainer, slotCount> obstacleList;

private:
    Obstacle drawSuccessor(Kind previous);
    Obstacle draw();

    const RunState& run_;
    Random& random_;
};

}  // namespace brambleroo
