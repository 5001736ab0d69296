#include "platform/display/shape.h"

#include <cairo.h>

#include <algorithm>
#include <numbers>

namespace brambleroo {
namespace {

void addPath(cairo_t* cairo, const RoundedRect& form) {
    constexpr double quarter = std::numbers::pi / 2;
    const double radius = std::max(form.cornerRadius(), 0.0);
    const Rect centers = form.rect.grown(-radius);
    cairo_arc(cairo, centers.right(), centers.bottom(), radius, 0, quarter);
    cairo_arc(cairo, centers.x, centers.bottom(), radius, quarter, 2 * quarter);
    cairo_arc(cairo, centers.x, centers.y, radius, 2 * quarter, 3 * quarter);
    cairo_arc(cairo, centers.right(), centers.y, radius, 3 * quarter, 4 * quarter);
    cairo_close_path(cairo);
}

void setGradient(cairo_t* cairo, const Gradient& gradient, const Rect& rect) {
    const double span = gradient.span > 0 ? gradient.span : rect.height;
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, rect.y, 0, rect.y + span);
    for (const auto& [offset, color] : {std::pair{0, gradient.top}, std::pair{1, gradient.bottom}}) {
        cairo_pattern_add_color_stop_rgba(pattern, offset, color.red(), color.green(), color.blue(),
                                          color.alpha);
    }
    cairo_set_source(cairo, pattern);
    cairo_pattern_destroy(pattern);
}

}  // namespace

bool Shape::contentContains(Point point) const {
    const double diameter = form_.cornerDiameter > 0 ? form_.cornerDiameter + outline_.width : 0;
    return RoundedRect{contentBounds(), diameter}.contains(point);
}

void Shape::drawContent(Painter& painter, const Placement& placement) const {
    raster_.draw(painter, placement, contentBounds(), [this](const Canvas& canvas) { paint(canvas); });
}

// The outer edge and the outline's width are whole pixels, so no straight edge is blurred.
void Shape::paint(const Canvas& canvas) const {
    const Rect bounds = contentBounds();
    const Rect outer{canvas.snap(bounds.x), canvas.snap(bounds.y), canvas.snapLength(bounds.width),
                     canvas.snapLength(bounds.height)};
    const double lineWidth = canvas.snapLength(outline_.width);
    addPath(canvas.cairo, {outer.grown(-lineWidth / 2), form_.cornerDiameter});

    if (const auto* gradient = std::get_if<Gradient>(&fill_)) {
        setGradient(canvas.cairo, *gradient, form_.rect.normalized());
    } else {
        canvas.setColor(std::get<Color>(fill_));
    }
    cairo_fill_preserve(canvas.cairo);

    canvas.setColor(outline_.color);
    cairo_set_line_width(canvas.cairo, lineWidth);
    cairo_stroke(canvas.cairo);
}

}  // namespace brambleroo
