/*
 * Sets up a label from its style, fades a layer by tweening its own alpha, and writes out a
 * distance.
 */
#include "game/boards/widgets.h"

#include "protocol/text.h"

namespace brambleroo {

Label::Label(Node& parent, Vandrix& vx, const Style& style, Point place, std::string_view text)
    : Vx_textBox(parent, vx.font(style.font), style.maxWidth, style.justification) {
    setScale(style.scale);
    moveTo(place);
    setText(text);
}

FadingLayer::FadingLayer(Node& parent, Timeline& timeline, double seconds)
    : Node(parent), seconds_(seconds), fade_(timeline, *this, {Property::alpha, 0, 1, seconds}) {
    visible = takesPointer = false;
    fadesAsOne = true;
}

void FadingLayer::fadeIn(Action whenIn) {
    visible = true;
    fade_.start({Property::alpha, 0, 1, seconds_}, std::move(whenIn));
}

void FadingLayer::fadeOut(Action whenOut) {
    // The time does not shrink with the way to go: from alpha 0.4 the fade still takes the full
    // `seconds_`, and so runs more slowly.
    fade_.start({Property::alpha, alpha, 0, seconds_}, std::move(whenOut));
}

std::string inMetres(double distance) {
    return protocol::numberText(distance) + "m";
}

}  // namespace brambleroo
