#pragma once

#include "engine/display/scenery_ring.h"

namespace brambleroo {

// The two layers behind the lane, which nothing ever touches: unbroken hills, and trees with room between.
class Scenery {
public:
    Scenery(Node& parent, Vandrix& vx);

    void backgroundFloat(int floatCycle);
    void midgroundFloat(int floatCycle);
    void backgroundUpdate(double speed);
    void midgroundUpdate(double speed);

    Node bg;
    Node mg;

private:
    static constexpr std::size_t pieceCount = 4;

    void randomizeBackground(Vx_graphic& piece);
    void randomizeMidground(Vx_graphic& piece);

    Random& random_;
    SceneryRing<pieceCount> gameplayBackground_;
    SceneryRing<pieceCount> gameplayMidground_;
};

}  // namespace brambleroo
