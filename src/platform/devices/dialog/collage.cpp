/*
 * Keeps the pieces as polygons already mapped into the node's space, and draws them through a
 * raster that paste() makes stale.
 */
#include "platform/devices/dialog/collage.h"

#include <cairo.h>

namespace brambleroo {

void Collage::paste(Polygon polygon, Color color, const Matrix& place) {
    for (Point& corner : polygon) {
        corner = place.map(corner);
        bounds_ = bounds_.united(Rect{corner.x, corner.y}.grown(1));
    }
    pieces_.push_back({std::move(polygon), color});
    raster_.invalidate();
}

void Collage::drawContent(Painter& painter, const Placement& placement) const {
    raster_.draw(painter, placement, bounds_, [this](const Canvas& canvas) {
        for (const auto& [polygon, color] : pieces_) {
            // With no path begun, the first cairo_line_to acts as a move; cairo_fill then closes
            // the path and clears it for the next piece.
            for (const auto [x, y] : polygon) cairo_line_to(canvas.cairo, x, y);
            canvas.setColor(color);
            cairo_fill(canvas.cairo);
        }
    });
}

}  // namespace brambleroo
