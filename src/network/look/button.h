#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "network/look/shapes.h"
#include "platform/display/bitmap.h"
#include "platform/motion/tween.h"

namespace brambleroo::look {

using Easing = double (*)(double);

// What a press does at each of its three moments. Any may be left out, and any may destroy the button.
struct PressSteps {
    std::function<void()> atClick;
    std::function<void()> afterShrink;
    std::function<void()> afterRegrow;
};

// Anything that answers a click by shrinking to half about its origin and growing back, 0.1 s each way.
// Until it is armed it does nothing at all. A further click starts the shrink again.
//
//     back.arm({.afterShrink = [this] { goBack(); }});
class Pressable : public Node {
public:
    Pressable(Node& parent, std::string name, Timeline& timeline, Easing easing = easing::regularOut);

    // None of these touches a press that is already under way.
    void arm(PressSteps steps);
    void armOnce(PressSteps steps);  // the click disarms it
    void disarm() { click_.reset(); }

    // What a click does, for a key that stands in for one.
    void click() { clicked.emit(); }

private:
    void press(const PressSteps& steps);

    Easing easing_;
    Tween feedback_;
    Handle click_;
};

struct ButtonLook {
    Point center;
    Size size;  // overall, with the outline
    std::string_view caption;
    double captionSize = 50;
    Easing easing = easing::regularOut;
    Outline outline = accentOutline;
    bool shadow = true;
};

// A red pill with a caption. Its origin is its centre.
class Button : public Pressable {
public:
    Button(Node& parent, std::string name, Timeline& timeline, const ButtonLook& look);

    // Keeps the caption clear of so much of each end, for a coin.
    void padCaption(double left, double right);

private:
    Rect area_;
    Shadow shadow_;
    Panel face_;

public:
    TextField caption;
};

// The close picture, centred on the origin.
class CloseButton : public Pressable {
public:
    CloseButton(Node& parent, std::string name, Timeline& timeline, PicturePtr exitButtonImage,
                Easing easing = easing::regularOut);

    // Puts the picture's top-right corner there.
    void placeCorner(Point corner) {
        moveTo({corner.x - image_.width() / 2, corner.y + image_.height() / 2});
    }

private:
    Bitmap image_;
};

// The way out of the arcade, named "exitButton", at the top right of the canvas.
class ExitButton : public CloseButton {
public:
    ExitButton(Node& parent, Timeline& timeline, PicturePtr exitButtonImage);
};

}  // namespace brambleroo::look
