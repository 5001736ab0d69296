#pragma once

#include <optional>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/display/picture.h"

namespace brambleroo {

// Where and how strongly a node shows, with all its ancestors counted in.
struct Placement {
    Matrix toPixels;  // from the node's own space to the window's pixels
    double alpha = 1;

    bool operator==(const Placement&) const = default;
};

// How much care the edges of shapes and text get.
enum class Quality { high, best };

// What the display tree draws with.
class Painter {
public:
    virtual ~Painter() = default;

    // Window pixels to a stage unit: the resolution at which shapes and text are crisp.
    virtual double pixelsPerUnit() const = 0;
    virtual Quality quality() const = 0;

    // The window's pixels that show what is drawn, when the painter knows them.
    virtual std::optional<Rect> window() const { return std::nullopt; }

    // One pixel of the picture is one unit of the placement's space, its corner on the origin.
    virtual void drawPicture(const Picture& picture, const Placement& placement, bool smoothing) = 0;
    virtual void fillRect(const Rect& rect, Color color, const Placement& placement) = 0;

    // What is drawn between the two calls shows only inside the mask, which must stand upright.
    virtual void beginMask(const RoundedRect& mask, const Placement& placement) = 0;
    virtual void endMask() = 0;

    // What is drawn between the two calls, at full strength, shows as one picture with the given alpha. A
    // painter that cannot draw aside answers false, and its pictures are then faded one by one.
    virtual bool beginGroup() { return false; }
    virtual void endGroup(double /*alpha*/) {}

    // The same, for what changes seldom while it moves: a painter that can keeps the drawing as one picture,
    // draws it again only when it would look otherwise, and lays it down pixel for pixel. One that cannot
    // answers false, and the caller draws as it would without.
    virtual bool beginKept(const void* /*id*/) { return false; }
    virtual void endKept(double /*alpha*/) {}
};

}  // namespace brambleroo
