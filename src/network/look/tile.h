#pragma once

#include "network/look/shapes.h"
#include "platform/display/bitmap.h"

namespace brambleroo::look {

// A rounded square with a shadow, and a picture at its own size on its corner.
class Tile : public Node {
public:
    static constexpr double iconSide = 200;

    Tile(Node& parent, Point place, double side = iconSide, double corner = buttonCorner,
         const Fill& fill = redGradient)
        : Node(parent),
          shadow_(*this, {0, 0, side, side}, corner),
          face_(*this, {{0, 0, side, side}, corner}, fill) {
        moveTo(place);
    }

    const PicturePtr& picture() const { return image_.picture; }
    void setPicture(PicturePtr picture) { image_.picture = std::move(picture); }

private:
    Shadow shadow_;
    Shape face_;
    Bitmap image_{*this};
};

}  // namespace brambleroo::look
