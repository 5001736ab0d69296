#pragma once

#include <functional>
#include <optional>

#include "platform/display/painter.h"

struct _cairo;

namespace brambleroo {

// A Cairo context set up in a node's own units.
struct Canvas {
    _cairo* cairo;
    double resolution;  // pixels to a unit

    // The nearest place between two pixels.
    double snap(double place) const;

    // Whole pixels, but at least one unless it is 0: a hairline must not vanish in a small window.
    double snapLength(double length) const;

    void setColor(Color color) const;
};

// A node's vector drawing, kept as pixels that match the window's one for one. It is painted again when
// the window changes or the node comes to rest at a new scale, but not while it slides, fades or grows.
class Raster {
public:
    using Paint = std::function<void(const Canvas&)>;

    // `paint` is called only when needed, and is cut off outside `area`. Of an area too large for a
    // picture, only the part around what shows in the painter's window is painted, and that again when
    // another part comes to show; with no window to go by, or where even that part is too large, it is
    // painted more coarsely.
    void draw(Painter& painter, const Placement& placement, const Rect& area, const Paint& paint);

    // The drawing or its area has changed.
    void invalidate() { picture_.reset(); }

    // Sets something that the drawing depends on.
    template <class Value>
    void change(Value& field, const Value& value) {
        if (field != value) invalidate();
        field = value;
    }

private:
    // What the picture was painted for.
    struct Target {
        double pixelsPerUnit = 0;
        Quality quality = Quality::high;
        double scale = 0;

        bool operator==(const Target&) const = default;
    };

    Target chooseTarget(const Painter& painter, double scale) const;
    // The whole area, or when it is too large, what of it shows in the window; empty when nothing does.
    Rect partNeeded(const Painter& painter, const Placement& placement, const Rect& area) const;
    void repaint(const Rect& area, const Paint& paint);
    Matrix pictureToPixels(const Matrix& toPixels) const;

    std::optional<Picture> picture_;
    Target target_;
    double resolution_ = 1;
    Rect painted_;          // of the area, in the node's units
    bool partial_ = false;  // only part of the area was painted
    Point corner_;          // of the picture, in its own pixels from the node's origin
    double lastScale_ = 0;
};

}  // namespace brambleroo
