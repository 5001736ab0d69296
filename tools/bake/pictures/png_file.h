#pragma once

#include <filesystem>

#include "pictures/image.h"

namespace bake {

// A palette of 256 colours makes a file about a third of the size, and flat paper hardly shows it.
enum class Colours { all, palette };

// Makes the file's folder if it is missing.
void writePng(const Image& image, Colours colours, const std::filesystem::path& file);

}  // namespace bake
