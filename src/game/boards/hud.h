#pragma once

#include "game/boards/widgets.h"
#include "game/rules/run_state.h"

namespace brambleroo {

// Distance, coins, their value, and pause: at the top right of the screen whatever its shape.
class Hud : public FadingLayer {
public:
    Hud(Node& parent, AppRoot& root, const RunState& run, Action pauseSelected);

    void writeDistance();
    void writeCoins();
    void showCoinValue(int value);

    // The corner of the coin icon, on the stage.
    Point coinPlace() const { return {x + bigCoin_.x, bigCoin_.y}; }

private:
    const RunState& run_;
    Prop infoBackground_;
    Prop bigCoin_;
    Label coinTextBox_;
    Label distanceBox_;
    PushButton pauseButton_;
};

}  // namespace brambleroo
