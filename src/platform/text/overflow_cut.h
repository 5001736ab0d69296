#pragma once

#include <optional>

#include "platform/text/rich_text.h"
#include "platform/text/text_style.h"

namespace brambleroo {

// Where to cut a text that its frame can show whole at no size from `smallestScale` of its style's on. Cut
// there, it still overflows at every such size, and the lines that show are broken as before. None where the
// text may fit, or where the frame clips or has no width or no height.
std::optional<std::size_t> overflowCut(const RichText& text, const TextStyle& style, const TextFrame& frame,
                                       double smallestScale);

}  // namespace brambleroo
