#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/core/byte_budget.h"
#include "platform/display/picture.h"

namespace brambleroo {

// The largest picture that a caller will take, in pixels.
struct PictureBounds {
    std::int64_t width;
    std::int64_t height;
    std::int64_t area;
};

// Null when the bytes are no PNG, or one of absurd size or beyond `bounds`, or when `charge` cannot grow by
// the picture's bytes, which is all found before any pixel is unpacked. `charge` keeps those bytes only
// when the picture is returned. Safe on any thread.
PicturePtr decodePng(std::string_view bytes, std::optional<PictureBounds> bounds = {},
                     ByteBudget::Share* charge = nullptr);

// Whether the bytes begin as a PNG within `bounds`, which is all that is read of them.
bool isPngWithin(std::string_view bytes, const PictureBounds& bounds);

// Writes the picture as it looks over black. Throws std::runtime_error when that fails.
void writePng(const Picture& picture, const std::filesystem::path& file);

}  // namespace brambleroo
