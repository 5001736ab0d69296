#pragma once

#include <filesystem>

#include "pictures/drawing.h"
#include "pictures/image.h"

namespace bake {

// A drawing in pixels. `cell` is where its own width and height lie in the image; around that is room for
// what reaches outside, as much as the drawing's data-reach asks.
struct Rendering {
    Image image;
    Rect cell;
};

struct Renderer {
    double scale = 1;  // pixels to a unit
    std::filesystem::path commonDefinitions;

    int pixels(double units) const;
    // `frame` is the frame of the motions that the drawing borrows.
    Rendering render(Drawing drawing, double frame = 0) const;
};

}  // namespace bake
