#pragma once

#include <filesystem>
#include <vector>

#include "pictures/png_file.h"
#include "pictures/renderer.h"

namespace bake {

// One frame or glyph: its pixels, where they lie in its cell (which may be outside it), and the cell's size.
struct Sprite {
    Image image;
    int offsetX = 0;
    int offsetY = 0;
    int cellWidth = 0;
    int cellHeight = 0;
};

// Exactly the cell; what reaches outside is cut off.
Sprite wholeCell(const Rendering& rendering);
// Just what is drawn, or a single clear pixel if nothing is.
Sprite trimmed(const Rendering& rendering);

// Packs the sprites into the PNG and lists them, in order, in the XML file beside it.
void writeSheet(const std::vector<Sprite>& sprites, Colours colours, const std::filesystem::path& png);

}  // namespace bake
