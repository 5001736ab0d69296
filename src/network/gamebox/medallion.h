#pragma once

#include "network/look/theme.h"
#include "platform/display/bitmap.h"

namespace brambleroo {

// An achievement's picture, centred on a black disc. The origin is the disc's centre.
class Medallion : public Shape {
public:
    static constexpr double radius = 57;

    Medallion(Node& parent, Point center, PicturePtr picture)
        : Shape(parent, circle({}, radius), look::black), image_(*this, std::move(picture)) {
        moveTo(center);
        image_.center();
    }

private:
    Bitmap image_;
};

}  // namespace brambleroo
