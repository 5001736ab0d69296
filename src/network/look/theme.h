// The colours, corners and lettering that all of the arcade's screens share.
#pragma once

#include "platform/display/shape.h"
#include "platform/text/text_style.h"

namespace brambleroo::look {

// The arcade is laid out on a canvas this wide, centred on the stage.
inline constexpr double canvasWidth = 1536;

inline constexpr Color white{0xFFFFFF};
inline constexpr Color black{0x000000};
inline constexpr Color accent{0x00FCFF};
inline constexpr Color red{0xFF0000};
inline constexpr Color darkRed{0xA80000};

inline constexpr Gradient redGradient{red, darkRed};
inline constexpr Outline accentOutline{7, accent};

// Of whatever is not available.
inline constexpr double dimmedAlpha = 0.25;

// The widths of the ellipses that round the corners.
inline constexpr double panelCorner = 80;
inline constexpr double cardCorner = 60;
inline constexpr double buttonCorner = 90;  // of icon tiles too

// The panel that says "LOADING...", then holds the sign-in, and at last slides up to be the main page's
// header.
inline constexpr Size mastheadPanelSize{1444, 520};
inline constexpr Point mastheadPanelStart{48, 508};
inline constexpr Point mastheadPanelEnd{74, 110};
inline constexpr Point mastheadPicturePlace{468, 29};  // within the panel

constexpr TextStyle bold(double size, Color color = white, Align align = Align::left) {
    return {.font = boldFont, .size = size, .color = color, .align = align};
}

constexpr TextStyle regular(double size, Color color = white, Align align = Align::left) {
    return {.font = regularFont, .size = size, .color = color, .align = align};
}

// Room for one line, which is set smaller where it would not fit. With a height it stands halfway down.
constexpr TextFrame oneLine(double width, double height = 0) {
    return {.width = width, .height = height, .overflow = Overflow::shrink, .middle = height > 0};
}

// Room for a wrapped text that stands halfway down, and is set smaller where it would not fit.
constexpr TextFrame paragraph(double width, double height) {
    return {.width = width, .height = height, .wrap = true, .overflow = Overflow::shrink, .middle = true};
}

}  // namespace brambleroo::look
