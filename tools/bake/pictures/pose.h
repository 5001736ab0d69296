#pragma once

#include "pictures/drawing.h"
#include "pictures/motion.h"

namespace bake {

// Moves the drawing's parts to where the motion has them at the frame. Each part turns and grows about its
// data-pivot, and also moves with the sibling that its data-follows names.
void pose(Drawing& drawing, const Motion& motion, double frame);

}  // namespace bake
