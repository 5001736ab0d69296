/*
 * Builds a button at its layout's centre and gives a press, from player or code, one fixed order:
 * click, feedback, action.
 */
#include "shell/push_button.h"

namespace brambleroo {

PushButton::PushButton(Node& parent, AppRoot& root, const ButtonLayout& layout, std::function<void()> action)
    : Button_Graphic(parent, root.vx, layout.picture, layout.name),
      sound_(root.sound),
      action_(std::move(action)) {
    moveTo(layout.center);
}

void PushButton::press() {
    sound_.playEffect("ButtonClick");
    move();
    action_();
}

}  // namespace brambleroo
