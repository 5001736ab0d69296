#pragma once

#include "platform/text/text_layout.h"

namespace brambleroo {

// The text in the frame's width and height, shrunk or ellipsized as the frame asks.
TextLayout fitText(const RichText& text, const TextStyle& style, const TextFrame& frame);

// How many of the lines, from the first on, fit into `height` (0: all). Never none.
std::size_t linesWithin(std::span<const TextLayout::Line> lines, double height);

}  // namespace brambleroo
