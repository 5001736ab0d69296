#include "platform/display/shape.h"

#include <cairo.h>

#include <algorithm>
#include <array>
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

// The colour a part of the way along the gradient, red, green, blue and alpha. The same in straight and
// premultiplied alpha where its two ends share a colour or an alpha, as the gradients here do.
std::array<double, 4> colorAlong(const Gradient& gradient, double part) {
    const Color& top = gradient.top;
    const Color& bottom = gradient.bottom;
    const auto mix = [&](double one, double other) { return one + (other - one) * part; };
    return {mix(top.red(), bottom.red()), mix(top.green(), bottom.green()), mix(top.blue(), bottom.blue()),
            mix(top.alpha, bottom.alpha)};
}

// The pattern counts in 16.16 fixed point, so it is laid in the picture's pixels, and only the stretch of
// the run that crosses the picture: a shape tens of thousands of units high would otherwise lose it.
void setGradient(cairo_t* cairo, const Gradient& gradient, const Rect& rect) {
    const double span = gradient.span > 0 ? gradient.span : rect.height;
    // The shape is drawn upright, so a place's height alone maps between the two.
    const auto mapped = [&](double y, auto map) {
        double x = 0;
        map(cairo, &x, &y);
        return y;
    };
    const double top = mapped(0, cairo_device_to_user);
    const double bottom =
        mapped(cairo_image_surface_get_height(cairo_get_target(cairo)), cairo_device_to_user);
    const double from = std::clamp(top, rect.y, rect.y + span);
    const double to = std::clamp(bottom, rect.y, rect.y + span);
    const auto along = [&](double y) { return colorAlong(gradient, span > 0 ? (y - rect.y) / span : 0); };
    if (to <= from) {
        const auto [red, green, blue, alpha] = along(from);
        cairo_set_source_rgba(cairo, red, green, blue, alpha);
        return;
    }

    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, mapped(from, cairo_user_to_device), 0,
                                                           mapped(to, cairo_user_to_device));
    cairo_matrix_t toPixels;
    cairo_get_matrix(cairo, &toPixels);
    cairo_pattern_set_matrix(pattern, &toPixels);
    for (const auto& [offset, y] : {std::pair{0.0, from}, std::pair{1.0, to}}) {
        const auto [red, green, blue, alpha] = along(y);
        cairo_pattern_add_color_stop_rgba(pattern, offset, red, green, blue, alpha);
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
