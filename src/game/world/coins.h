#pragma once

#include <array>
#include <optional>

#include "engine/display/sprites.h"
#include "game/rules/run_state.h"
#include "game/world/ground.h"

namespace brambleroo {

class Coin : public Vx_animSpriteCoin {
public:
    enum Type { plain, jumpTrigger };

    Coin(Node& parent, Vandrix& vx);

    // Whether it makes the jumper jump, as a block does.
    bool triggersJump() const { return iType == jumpTrigger; }

    bool coinGot = false;  // it can still be got
    const int cycle;       // half the period of its bobbing, in frames
};

// The run's coins: a pool that is handed out in turn, in patterns that suit the ground and its obstacle.
class Coins {
public:
    static constexpr std::size_t coinCount = 36;

    Coins(Node& parent, Vandrix& vx, const RunState& run);

    void coinPlacer(GroundPiece& piece, std::optional<Kind> obstacle);

    // One frame. A coin that has scrolled away is parked, ready to be handed out again.
    void coinUpdate();

    // Takes them all out of play.
    void coinReset();

    // Starts the fly-off of every coin that the box meets and that is still to be had, and counts them.
    int pickUp(const Rect& stageBox);

    void playAnims();
    void stopAnims();

    std::array<Coin, coinCount> coinList;

private:
    Coin& coinPool();

    const RunState& run_;
    Random& random_;
    std::size_t currentCoin_ = 0;  // the next to be handed out
};

}  // namespace brambleroo
