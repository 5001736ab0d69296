/*
 * A press plays the click, calls move() and only then runs the action, so the action must still be
 * callable for as long as the button is.
 */
#include "shop/shop_button.h"

namespace brambleroo {

ShopButton::ShopButton(Node& parent, AppRoot& root, const ShopButtonLayout& layout,
                       std::function<void()> action)
    : Button_Graphic(parent, root.vx, layout.picture, layout.name),
      sound_(root.sound),
      action_(std::move(action)) {
    moveTo(layout.center);
}

void ShopButton::press() {
    sound_.playEffect("ButtonClick");
    move();
    action_();
}

}  // namespace brambleroo
