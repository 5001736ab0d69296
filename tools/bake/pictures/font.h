#pragma once

#include <filesystem>
#include <vector>

#include "pictures/sheet.h"

namespace bake {

// The glyphs of "!" to "~", each in a cell as wide as the pen advances and as high as a line.
std::vector<Sprite> glyphs(const std::filesystem::path& file, const Renderer& renderer);

}  // namespace bake
