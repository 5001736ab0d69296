#pragma once

#include "platform/display/node.h"
#include "platform/display/picture.h"

namespace brambleroo {

// Shows a picture, one pixel to a unit, with its corner on the origin. Its transparent pixels take
// presses like the rest.
class Bitmap : public Node {
public:
    explicit Bitmap(Node& parent, PicturePtr picture = nullptr) : Node(parent), picture(std::move(picture)) {}

    PicturePtr picture;  // none shows nothing
    bool smoothing = true;

    // Puts the middle of the picture, as it is scaled now, on the parent's origin.
    void center() { moveTo({-width() / 2, -height() / 2}); }

protected:
    Rect contentBounds() const override;
    void drawContent(Painter& painter, const Placement& placement) const override;
};

}  // namespace brambleroo
