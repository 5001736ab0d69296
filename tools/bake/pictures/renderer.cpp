/*
 * Turns a drawing into pixels. It is linked with the common definitions, wrapped in an outer SVG
 * whose units are pixels, drawn by librsvg onto a cairo surface and converted to plain RGBA. The
 * drawing is measured first, because mounting overwrites the width and height that the cell is
 * worked out from.
 */
#include "pictures/renderer.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>

#include "pictures/fault.h"
#include "pictures/linker.h"

namespace bake {
namespace {

// The limit in pixels for either side of the image, with the room for data-reach counted in.
constexpr int longestSide = 8192;

// Takes ownership of `error`. The message is read while `owned` holds it, and the throw then frees
// it.
[[noreturn]] void fail(const Drawing& drawing, GError* error) {
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    throw Fault(drawing.file(), error->message);
}

// Cairo stores colours already multiplied by alpha; this divides it out again, rounding to the
// nearest. A stored 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128. At alpha 0 there is no
// colour to recover and the division would be by zero.
Pixel unpremultiplied(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(std::min(255U, ((argb >> shift & 255) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

Image imageOf(cairo_surface_t* surface) {
    // Cairo may hold back drawing until a flush, so this must come before the pixels are read.
    cairo_surface_flush(surface);
    Image image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    // One running pointer is enough for all rows: at four bytes a pixel, cairo's ARGB32 rows have
    // no padding between them.
    const auto* argb = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) image.at(x, y) = unpremultiplied(*argb++);
    }
    return image;
}

Image rasterise(const Drawing& drawing, int width, int height) {
    const std::string text = drawing.text();
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
        g_object_unref);
    if (!handle) fail(drawing, error);

    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()),
                                                                     cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) fail(drawing, error);
    return imageOf(surface.get());
}

// Makes the drawing an inner viewport that fills the cell exactly, so that a picture whose size is not a
// whole number of pixels has no faint last row to show as a seam.
void mount(const Drawing& drawing, const Rect& cell) {
    pugi::xml_node inner = drawing.root();
    // Without a viewBox, a new width and height would change the viewport but not scale what is in
    // it. The old size becomes the viewBox, so 40 by 30 gives "0 0 40 30".
    if (!inner.attribute("viewBox")) {
        setAttribute(
            inner, "viewBox",
            std::string("0 0 ") + inner.attribute("width").value() + " " + inner.attribute("height").value());
    }
    setAttribute(inner, "x", std::to_string(cell.x));
    setAttribute(inner, "y", std::to_string(cell.y));
    setAttribute(inner, "width", std::to_string(cell.width));
    setAttribute(inner, "height", std::to_string(cell.height));
    // Lets the two axes scale by slightly different amounts, as they must once each side is
    // rounded to whole pixels.
    setAttribute(inner, "preserveAspectRatio", "none");
    // An inner SVG clips to its viewport by default, which would cut off what is drawn in the room
    // around the cell.
    setAttribute(inner, "overflow", "visible");
    pugi::xml_node outer = inner.parent().append_child("svg");
    setAttribute(outer, "xmlns", "http://www.w3.org/2000/svg");
    setAttribute(outer, "xmlns:xlink", "http://www.w3.org/1999/xlink");
    outer.append_move(inner);
}

}  // namespace

// Halves round away from zero: 10.5 units at scale 1 make 11 pixels.
int Renderer::pixels(double units) const {
    return static_cast<int>(std::lround(units * scale));
}

Rendering Renderer::render(Drawing drawing, double frame) const {
    const auto measure = [&](const char* name) { return pixels(drawing.root().attribute(name).as_double()); };
    // A missing attribute reads as 0, so a drawing without data-reach gets no margin, and a
    // negative one counts as 0. At scale 2, a width of 100 and a reach of 10 give a cell 200 wide
    // at x 20, in an image 240 wide.
    const int reach = std::max(0, measure("data-reach"));
    const Rect cell{reach, reach, measure("width"), measure("height")};
    const int width = cell.width + 2 * reach, height = cell.height + 2 * reach;
    if (cell.width < 1 || cell.height < 1) throw Fault(drawing.file(), "needs a width and a height");
    if (std::max(width, height) > longestSide) throw Fault(drawing.file(), "is too large");

    link(drawing, commonDefinitions, frame);
    mount(drawing, cell);
    return {rasterise(drawing, width, height), cell};
}

}  // namespace bake
