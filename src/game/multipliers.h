#pragma once

#include <array>

#include "engine/display/sprites.h"
#include "game/boards/hud.h"

namespace brambleroo {

// The prizes that cross the sky from stage 3 on. One that is touched flies to the HUD's coin and, once
// there, raises the value of a coin by one for the rest of the stage.
class Multipliers {
public:
    Multipliers(Node& parent, AppRoot& root, const RunState& run, Hud& hud);

    // Puts each at a start of its own, far right of the screen, and holds it there.
    void multiplierPositionReset();

    // Coins count single again, each may be touched again, and those of the current stage set out.
    void multiplierReset();

    // One frame.
    void multiplierMover();

    int currentMultiplier() const { return currentMultiplier_; }

private:
    static constexpr std::size_t multiplierCount = 4;

    struct Multiplier : Vx_animSpriteIndi2 {
        Multiplier(Node& parent, Vandrix& vx, int number);

        const int number;  // from 1
        bool move = false;
        Vx_graphic tap;  // the hint
        Tween xTween;
        Tween yTween;
        Handle touch;
    };

    void multiplierAddListeners();
    void travel(Multiplier& multiplier);
    void showHint(Vx_graphic& tap) const;
    void multiplierClicked(Multiplier& multiplier);
    void multiplierIsPressed(Multiplier& multiplier);

    AppRoot& root_;
    const RunState& run_;
    Hud& hud_;
    std::array<Multiplier, multiplierCount> multipliers_;
    int multiplierPressed_ = 1;  // 1 plus the touches of this stage, those still in flight too
    int currentMultiplier_ = 1;
};

}  // namespace brambleroo
