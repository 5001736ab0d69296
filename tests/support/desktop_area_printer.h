#pragma once

#include <ostream>

#include "platform/window/window.h"

namespace brambleroo {

// How a failing test shows a window's place.
inline void PrintTo(const DesktopArea& area, std::ostream* out) {
    *out << area.size.width << "x" << area.size.height << " at " << area.x << "," << area.y;
}

}  // namespace brambleroo
