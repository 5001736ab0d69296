#pragma once

#include <filesystem>
#include <string_view>

#include "platform/display/picture.h"

namespace brambleroo {

// Null when the bytes are no PNG, or one of absurd size. Safe on any thread.
PicturePtr decodePng(std::string_view bytes);

// Writes the picture as it looks over black. Throws std::runtime_error when that fails.
void writePng(const Picture& picture, const std::filesystem::path& file);

}  // namespace brambleroo
