#include "game/boards/widgets.h"

#include "protocol/text.h"

namespace brambleroo {

Label::Label(Node& parent, Vandrix& vx, const Style& style, Point place, std::string_view text)
    : Vx_textBox(parent, vx.font(style.font), style.maxWidth, style.justification) {
    setScale(style.scale);
    moveTo(place);
    setText(text);
}

PushButton::PushButton(Node& parent, AppRoot& root, std::string_view handle, std::string name, Point center,
                       Action action)
    : Button_Graphic(parent, root.vx, handle, std::move(name)) {
    moveTo(center);
    listener_ = pressed.connect([this, &root, action = std::move(action)] {
        root.sound.playEffect("ButtonClick");
        move();
        action();
    });
}

FadingLayer::FadingLayer(Node& parent, Timeline& timeline, double seconds)
    : Node(parent), seconds_(seconds), fade_(timeline, *this, {Property::alpha, 0, 1, seconds}) {
    visible = takesPointer = false;
}

void FadingLayer::fadeIn(Action whenIn) {
    visible = true;
    fade_.start({Property::alpha, 0, 1, seconds_}, std::move(whenIn));
}

void FadingLayer::fadeOut(Action whenOut) {
    fade_.start({Property::alpha, alpha, 0, seconds_}, std::move(whenOut));
}

std::string inMetres(double distance) {
    return protocol::numberText(distance) + "m";
}

}  // namespace brambleroo
