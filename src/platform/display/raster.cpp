/*
 * Keeps a node's vector drawing as a picture painted by Cairo and reuses it from frame to frame.
 * `draw` chooses a target, finds how much of the area is needed, repaints if the kept picture no
 * longer serves, and hands it to the painter. `partNeeded` and `repaint` read `target_`, and
 * `pictureToPixels` reads the resolution and corner that `repaint` left, so these steps must keep
 * their order.
 */
#include "platform/display/raster.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace brambleroo {
namespace {

constexpr double longestSide = 8000;
constexpr double mostPixels = 3000 * 3000;

// Clear pixels all around, so that a scaled picture's edge is as smooth as its inside.
constexpr int margin = 2;

bool nearly(double one, double other) {
    return std::abs(one - other) < 1e-6;
}

double scaleOf(const Matrix& matrix) {
    return std::max(std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d));
}

bool isPaintable(const Rect& area) {
    return area.width > 0 && area.height > 0 && std::isfinite(area.right() * area.bottom());
}

// 4000 x 1000 units allow min(8000 / 4000, sqrt(9000000 / 4000000)) = 1.5 pixels to a unit. Both
// sides must be above 0, which `isPaintable` has seen to.
double finestResolution(const Rect& area) {
    return std::min(longestSide / std::max(area.width, area.height),
                    std::sqrt(mostPixels / area.width / area.height));
}

cairo_t* contextOn(Picture& picture) {
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(picture.editPixels().data()), CAIRO_FORMAT_ARGB32, picture.width(),
        picture.height(), picture.width() * static_cast<int>(sizeof(Picture::Pixel)));
    cairo_t* cairo = cairo_create(surface);
    cairo_surface_destroy(surface);  // the context holds it from here
    return cairo;
}

}  // namespace

double Canvas::snap(double place) const {
    return std::round(place * resolution) / resolution;
}

double Canvas::snapLength(double length) const {
    return length > 0 ? std::max(snap(length), 1 / resolution) : 0;
}

void Canvas::setColor(Color color) const {
    cairo_set_source_rgba(cairo, color.red(), color.green(), color.blue(), color.alpha);
}

void Raster::draw(Painter& painter, const Placement& placement, const Rect& area, const Paint& paint) {
    const double scale = scaleOf(placement.toPixels);
    if (!isPaintable(area) || !std::isnormal(scale)) return;
    const Target target = chooseTarget(painter, scale);
    // Stored only now, because `chooseTarget` compares with the scale of the draw before.
    lastScale_ = scale;
    const bool retargeted = !picture_ || target != target_;
    target_ = target;
    const Rect needed = partNeeded(painter, placement, area);
    if (needed.empty()) return;
    const bool whole = needed == area;
    if (whole && (retargeted || partial_)) {
        repaint(area, paint);
    } else if (!whole && (retargeted || !partial_ || !painted_.encloses(needed))) {
        // As much again around it, so that a list that slides repaints only now and then.
        repaint(needed.grown(std::max(needed.width, needed.height) / 2).intersected(area), paint);
    }
    partial_ = !whole;
    painter.drawPicture(*picture_, {pictureToPixels(placement.toPixels), placement.alpha}, true);
}

// Two draws in a row at the same scale count as rest, and the target then follows. While the scale
// changes, a picture still right for the window's resolution and quality keeps its own. At 2
// pixels to a unit, a node first drawn at 0.5 is painted at 2, and growing through 1 to rest at 2
// needs no repaint.
Raster::Target Raster::chooseTarget(const Painter& painter, double scale) const {
    Target target{painter.pixelsPerUnit(), painter.quality(), target_.scale};
    if (nearly(scale, lastScale_)) {
        // A hair's difference keeps the old value, since targets are compared exactly and a new
        // one means a repaint.
        if (!nearly(scale, target.scale)) target.scale = scale;
    } else if (!picture_ || target != target_) {
        // What is first seen small is most likely growing to its full size.
        target.scale = std::max(scale, target.pixelsPerUnit);
    }
    return target;
}

Rect Raster::partNeeded(const Painter& painter, const Placement& placement, const Rect& area) const {
    const std::optional<Rect> window = painter.window();
    const std::optional<Matrix> fromPixels = placement.toPixels.inverted();
    if (finestResolution(area) >= target_.scale || !window || !fromPixels) return area;
    return fromPixels->map(*window).intersected(area);
}

void Raster::repaint(const Rect& area, const Paint& paint) {
    painted_ = area;
    resolution_ = std::min(target_.scale, finestResolution(area));
    corner_ = {std::floor(area.x * resolution_) - margin, std::floor(area.y * resolution_) - margin};
    // Cutting to int and flooring the corner each lose less than a pixel, hence the 2 beside the
    // margins. With x 0.5, width 10 and resolution 1, the corner is -2 and the picture 16 wide,
    // and the area spans 2.5 to 12.5 in it.
    const auto pixels = [&](double units) { return static_cast<int>(units * resolution_) + 2 + 2 * margin; };
    picture_.emplace(pixels(area.width), pixels(area.height));

    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(contextOn(*picture_), cairo_destroy);
    cairo_rectangle(cairo.get(), 1, 1, picture_->width() - 2, picture_->height() - 2);
    cairo_clip(cairo.get());
    cairo_set_antialias(cairo.get(),
                        target_.quality == Quality::best ? CAIRO_ANTIALIAS_BEST : CAIRO_ANTIALIAS_GOOD);
    cairo_translate(cairo.get(), -corner_.x, -corner_.y);
    cairo_scale(cairo.get(), resolution_, resolution_);
    paint({cairo.get(), resolution_});
}

Matrix Raster::pictureToPixels(const Matrix& toPixels) const {
    const double unit = 1 / resolution_;
    const Matrix matrix = toPixels * Matrix{unit, 0, 0, unit, corner_.x * unit, corner_.y * unit};
    const bool oneForOne = nearly(matrix.a, 1) && nearly(matrix.d, 1) && matrix.b == 0 && matrix.c == 0;
    if (!oneForOne) return matrix;
    // The corner is whole, so rounding the offset lays pixel on pixel, with no blur from
    // resampling: an offset of 10.3 and a corner of -2 give 8.
    return {1, 0, 0, 1, std::round(toPixels.tx) + corner_.x, std::round(toPixels.ty) + corner_.y};
}

}  // namespace brambleroo
