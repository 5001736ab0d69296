#pragma once

#include <array>

#include "engine/animals.h"
#include "engine/display/graphic.h"
#include "engine/display/sprites.h"

namespace brambleroo {

// What greets the player: a board, and an arrow bobbing over each column's button.
class ShopHint {
public:
    // The board stands still on `boardLayer`; the arrows bob on `arrowLayer`, which is drawn above it.
    ShopHint(Node& boardLayer, Node& arrowLayer, Vandrix& vx);

    // One frame of the bob.
    void arrowUpdate();

    // Hides the board too, for the rest of the visit.
    void removeArrows();

private:
    Vx_graphic omPickText_;
    std::array<Vx_animSprite, animalCount> omArrows_;
    int floatCycle_ = 0;
};

}  // namespace brambleroo
