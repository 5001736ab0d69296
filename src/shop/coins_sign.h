#pragma once

#include "platform/motion/tween.h"
#include "shell/push_button.h"
#include "shop/shop_dimmer.h"

namespace brambleroo {

// The sign that sells coins for arcade points. It waits above the screen; while it is down, only its own
// buttons answer. It neither waits for a spend nor hears its end.
class CoinsSign : Pinned {
public:
    CoinsSign(Node& parent, AppRoot& root);

    void show();

private:
    void hide();

    ShopDimmer buyCoinsDimmer_;
    Vx_graphic buyCoinsSign_;
    const double hiddenY_;
    Vx_graphic buyCoinsText_;  // it reaches down the whole sign, so it must lie beneath the buttons
    PushButton omCoinXPButton1_;
    PushButton omCoinXPButton2_;
    PushButton buyCoinsExitButton_;
    Tween buyCoinsDimmerTween_;
    Tween buyCoinsPositionTween_;
};

}  // namespace brambleroo
