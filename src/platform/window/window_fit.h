#pragma once

#include "platform/window/window.h"

namespace brambleroo {

// What the desktop adds around a window's picture: the title bar and the frame, in the desktop's units.
struct WindowBorders {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

// The largest size of `wanted`'s shape that fits `usable`, the screen less its panels, once `borders` are
// added; `wanted` itself when it fits.
WindowSize fitWindow(WindowSize wanted, WindowSize usable, WindowBorders borders);

// `wanted` at the size fitWindow gives, moved no further than it takes for its borders to lie in `usable`.
DesktopArea fitWindowPlace(DesktopArea wanted, DesktopArea usable, WindowBorders borders);

}  // namespace brambleroo
