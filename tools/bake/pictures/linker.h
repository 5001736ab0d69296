#pragma once

#include <filesystem>

#include "pictures/drawing.h"

namespace bake {

// Makes the drawing stand alone: what it names in other files is posed, copied in and given ids that cannot
// clash. An id that a file names but does not define is looked for in `commonDefinitions`. A borrowed motion
// that names no frame of its own is shown at `frame`.
void link(Drawing& drawing, const std::filesystem::path& commonDefinitions, double frame);

}  // namespace bake
