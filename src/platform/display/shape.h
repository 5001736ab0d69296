#pragma once

#include <variant>

#include "platform/core/color.h"
#include "platform/display/node.h"
#include "platform/display/raster.h"

namespace brambleroo {

// Runs down from the shape's top edge over `span` units, and keeps its last colour below.
struct Gradient {
    Color top;
    Color bottom;
    double span = 0;  // 0: the shape's whole height
};

using Fill = std::variant<Color, Gradient>;

// Centred on the edge, so it adds its width to the shape's size.
struct Outline {
    double width = 0;
    Color color;

    bool operator==(const Outline&) const = default;
};

// A rounded rectangle or a `circle`, crisp at any window size. It takes presses within its outline, also
// where it is filled with a transparent colour. For a dimmer, a FilledRect is cheaper.
class Shape : public Node {
public:
    Shape(Node& parent, const RoundedRect& form, const Fill& fill, const Outline& outline = {})
        : Node(parent), form_(form), fill_(fill), outline_(outline) {}

    const RoundedRect& form() const { return form_; }
    void setForm(const RoundedRect& form) { raster_.change(form_, form); }
    void setOutline(const Outline& outline) { raster_.change(outline_, outline); }

protected:
    Rect contentBounds() const override { return form_.rect.normalized().grown(outline_.width / 2); }
    bool contentContains(Point point) const override;
    void drawContent(Painter& painter, const Placement& placement) const override;

private:
    void paint(const Canvas& canvas) const;

    RoundedRect form_;
    Fill fill_;
    Outline outline_;
    mutable Raster raster_;
};

}  // namespace brambleroo
