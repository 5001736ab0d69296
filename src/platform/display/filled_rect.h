#pragma once

#include "platform/core/color.h"
#include "platform/display/node.h"

namespace brambleroo {

// A plain rectangle of one colour that costs nothing however large it is: a dimmer, a hit box.
class FilledRect : public Node {
public:
    FilledRect(Node& parent, const Rect& rect, Color color = {}) : Node(parent), rect(rect), color(color) {}

    Rect rect;  // a negative width or height extends the other way
    Color color;

protected:
    Rect contentBounds() const override { return rect.normalized(); }
    void drawContent(Painter& painter, const Placement& placement) const override;
};

}  // namespace brambleroo
