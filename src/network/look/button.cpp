/*
 * Gives buttons their answer to a click: a shrink, a regrowth and up to three steps of the
 * caller's along the way. Arming connects those steps to the clicked signal, and press runs them
 * from the callbacks of one shared tween. The classes below add only looks and placing to this.
 */
#include "network/look/button.h"

namespace brambleroo::look {
namespace {

constexpr double pressedScale = 0.5;
constexpr double feedbackSeconds = 0.1;
constexpr double captionMargin = 24;
constexpr Point exitCorner{canvasWidth - 34, 9.5};

// Starts from full scale whatever the present one, so a click during the regrowth begins the
// shrink anew.
Motion shrink(Easing easing) {
    return {Property::scale, 1, pressedScale, feedbackSeconds, easing};
}

Motion regrow(Easing easing) {
    return {Property::scale, pressedScale, 1, feedbackSeconds, easing};
}

}  // namespace

Pressable::Pressable(Node& parent, std::string name, Timeline& timeline, Easing easing)
    : Node(parent, std::move(name)), easing_(easing), feedback_(timeline, *this, shrink(easing)) {}

// The new connection takes the place of the old, so a click runs only the latest steps.
void Pressable::arm(PressSteps steps) {
    click_ = clicked.connect([this, steps] { press(steps); });
}

void Pressable::armOnce(PressSteps steps) {
    click_ = clicked.connect([this, steps] {
        // Disarmed before the press, because a step may destroy the button and nothing of it may
        // be touched afterwards.
        disarm();
        press(steps);
    });
}

// Each step comes last in its turn, because the button may not outlive it.
void Pressable::press(const PressSteps& steps) {
    // The steps are copied, so arming or disarming during a press leaves it unchanged. afterShrink
    // comes 0.1 s after the click and afterRegrow at 0.2 s.
    feedback_.start(shrink(easing_), [this, steps] {
        feedback_.start(regrow(easing_), steps.afterRegrow);
        if (steps.afterShrink) steps.afterShrink();
    });
    if (steps.atClick) steps.atClick();
}

Button::Button(Node& parent, std::string name, Timeline& timeline, const ButtonLook& look)
    : Pressable(parent, std::move(name), timeline, look.easing),
      area_(centered(look.size)),
      shadow_(*this, area_, buttonCorner),
      face_(*this, area_, buttonCorner, look.outline),
      caption(*this, bold(look.captionSize, white, Align::center), {}, look.caption) {
    moveTo(look.center);
    shadow_.visible = look.shadow;
    padCaption(captionMargin, captionMargin);
}

// For a button 300 wide, area_ starts at -150; margins of 24 put the caption at -126 with a width
// of 252.
void Button::padCaption(double left, double right) {
    caption.moveTo({area_.x + left, area_.y});
    caption.setFrame(oneLine(area_.width - left - right, area_.height));
}

CloseButton::CloseButton(Node& parent, std::string name, Timeline& timeline, PicturePtr exitButtonImage,
                         Easing easing)
    : Pressable(parent, std::move(name), timeline, easing), image_(*this, std::move(exitButtonImage)) {
    // placeCorner counts on this: it steps half the picture's size from the corner to find the
    // origin.
    image_.center();
}

ExitButton::ExitButton(Node& parent, Timeline& timeline, PicturePtr exitButtonImage)
    : CloseButton(parent, "exitButton", timeline, std::move(exitButtonImage), easing::regularIn) {
    placeCorner(exitCorner);
}

}  // namespace brambleroo::look
