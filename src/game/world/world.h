#pragma once

#include "game/rules/run_state.h"
#include "game/world/coins.h"
#include "game/world/ground.h"
#include "game/world/obstacle_slots.h"
#include "game/world/scenery.h"

namespace brambleroo {

// The landscape and what stands in it, behind the menu and the run alike. Everything here is made once and
// reused; obstacles and coins enter it only on a ground piece that has just come round.
class World {
public:
    World(Node& parent, Vandrix& vx, RunState& run);

    // One frame of each, for the three layers.
    void bob();
    void scroll();

    // No obstacle, gap or coin is left.
    bool isClear() const;

    // Begins a rest zone on the spot: plain ground with nothing on it.
    void clear();

    void restartBobbing();

    Scenery scenery;
    Node fg;
    Node fgObjects{fg};
    Node fgChar{fg};
    Ground ground;
    ObstacleSlots obstacles;
    Node multiplierLayer{fgObjects};
    Coins coins;

private:
    void foregroundFloat();
    void furnish(GroundPiece& piece, std::size_t index);

    RunState& run_;
};

}  // namespace brambleroo
