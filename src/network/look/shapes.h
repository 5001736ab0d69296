#pragma once

#include <string_view>

#include "network/look/theme.h"
#include "platform/display/bitmap.h"
#include "platform/display/filled_rect.h"
#include "platform/text/text_field.h"

namespace brambleroo::look {

// A rounded rectangle in the red gradient. `area` is its overall size, with the outline if it has one.
class Panel : public Shape {
public:
    Panel(Node& parent, const Rect& area, double corner = panelCorner, const Outline& outline = {})
        : Shape(parent, {area.grown(-outline.width / 2), corner}, redGradient, outline) {}
};

// What a shape of that area casts. Make it first, so that it lies beneath.
class Shadow : public Shape {
public:
    Shadow(Node& parent, const Rect& area, double corner)
        : Shape(parent, {area, corner}, Color{0x000000, 0.4}) {
        moveTo({12, 8});
    }
};

// Covers any screen, and takes every press that lands on it.
class Dimmer : public FilledRect {
public:
    static constexpr double usualStrength = 0.8;

    explicit Dimmer(Node& parent, double strength = usualStrength)
        : FilledRect(parent, {-1500, -1500, 5000, 5000}, {0x111111, strength}) {}
};

// A text field that is made in its place.
class Label : public TextField {
public:
    Label(Node& parent, Point place, const TextStyle& style, const TextFrame& frame = {},
          std::string_view text = {})
        : TextField(parent, style, frame, text) {
        moveTo(place);
    }
};

// The points coin, with its middle on a point.
class Coin : public Bitmap {
public:
    Coin(Node& parent, PicturePtr XPcoin, Point middle, double scale) : Bitmap(parent, std::move(XPcoin)) {
        setScale(scale);
        moveTo({middle.x - width() / 2, middle.y - height() / 2});
    }
};

// The area of that size whose middle is the origin.
constexpr Rect centered(Size size) {
    return {-size.width / 2, -size.height / 2, size.width, size.height};
}

}  // namespace brambleroo::look
