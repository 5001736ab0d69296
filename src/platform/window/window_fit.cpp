/*
 * Shrinks a wanted window until it fits the room that the borders leave, then shifts the result
 * back inside the screen. The size must come first, because the rightmost and lowest positions
 * allowed depend on it.
 */
#include "platform/window/window_fit.h"

#include <algorithm>
#include <cmath>

namespace brambleroo {

WindowSize fitWindow(WindowSize wanted, WindowSize usable, WindowBorders borders) {
    const int roomWidth = std::max(1, usable.width - borders.left - borders.right);
    const int roomHeight = std::max(1, usable.height - borders.top - borders.bottom);
    if (wanted.width <= roomWidth && wanted.height <= roomHeight) return wanted;
    // The tighter side decides: 1600 by 900 in a room of 1280 by 770 gives min(0.8, 0.86), so 1280
    // by 720.
    const double scale = std::min(1.0 * roomWidth / wanted.width, 1.0 * roomHeight / wanted.height);
    const auto side = [&](int length) { return std::max(1, static_cast<int>(std::floor(length * scale))); };
    return {side(wanted.width), side(wanted.height)};
}

DesktopArea fitWindowPlace(DesktopArea wanted, DesktopArea usable, WindowBorders borders) {
    const WindowSize size = fitWindow(wanted.size, usable.size, borders);
    // Where even the least window has no room, its top left corner stays on the screen.
    const auto within = [](int start, int lowest, int highest) {
        // The outer max lets `lowest` win when the range is empty, a case in which std::clamp
        // would be undefined.
        return std::max(lowest, std::min(start, highest));
    };
    return {
        within(wanted.x, usable.x + borders.left, usable.x + usable.size.width - borders.right - size.width),
        within(wanted.y, usable.y + borders.top,
               usable.y + usable.size.height - borders.bottom - size.height),
        size};
}

}  // namespace brambleroo
