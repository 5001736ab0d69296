#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/display/picture.h"

namespace brambleroo {

// One frame or glyph, in pixels of its sheet.
struct SheetFrame {
    PixelRect area;   // the trimmed rectangle in the sheet
    int offsetX = 0;  // where that rectangle sat in the frame as it was drawn
    int offsetY = 0;
    int untrimmedWidth = 0;
    int untrimmedHeight = 0;
};

using SheetData = std::vector<SheetFrame>;

// Reads a sheet's description: the `sprite` children of the root, in their order. None when the text is
// not XML, or describes more than `mostFrames`. The numbers are as the file gives them, however absurd.
std::optional<SheetData> readSpriteSheetXml(std::string_view text,
                                            std::size_t mostFrames = std::numeric_limits<std::size_t>::max());

}  // namespace brambleroo
