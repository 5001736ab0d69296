#include "platform/window/window_fit.h"

#include <algorithm>
#include <cmath>

namespace brambleroo {

WindowSize fitWindow(WindowSize wanted, WindowSize usable, WindowBorders borders) {
    const int roomWidth = std::max(1, usable.width - borders.left - borders.right);
    const int roomHeight = std::max(1, usable.height - borders.top - borders.bottom);
    if (wanted.width <= roomWidth && wanted.height <= roomHeight) return wanted;
    const double scale = std::min(1.0 * roomWidth / wanted.width, 1.0 * roomHeight / wanted.height);
    const auto side = [&](int length) { return std::max(1, static_cast<int>(std::floor(length * scale))); };
    return {side(wanted.width), side(wanted.height)};
}

}  // namespace brambleroo
