/*
 * Reports the picture's size as the node's bounds and draws it with the node's smoothing; without
 * a picture the bounds are empty and nothing is drawn.
 */
#include "platform/display/bitmap.h"

#include "platform/display/painter.h"

namespace brambleroo {

Rect Bitmap::contentBounds() const {
    if (!picture) return {};
    return {0, 0, static_cast<double>(picture->width()), static_cast<double>(picture->height())};
}

void Bitmap::drawContent(Painter& painter, const Placement& placement) const {
    if (picture) painter.drawPicture(*picture, placement, smoothing);
}

}  // namespace brambleroo
