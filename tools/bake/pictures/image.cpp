/*
 * Stores a picture as one block of rows, and finds, cuts out and copies rectangles of it. Copying
 * goes row by row without bounds checks, so callers must keep the area inside the image.
 */
#include "pictures/image.h"

#include <algorithm>

namespace bake {
namespace {

// The last wisps of a blurred shadow are not worth the room that they take.
constexpr int faintestVisibleAlpha = 4;

}  // namespace

Image::Image(int width, int height) : width_(width), height_(height), pixels_(width * height) {}

Rect Image::ink() const {
    // The edges start inside out, so the first visible pixel sets all four. Right and bottom lie
    // one past the last pixel: a single one at (3, 5) gives {3, 5, 1, 1}.
    int left = width_, top = height_, right = 0, bottom = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y).alpha < faintestVisibleAlpha) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    // A visible pixel makes right at least 1, so 0 means that none was seen.
    return right == 0 ? Rect{} : Rect{left, top, right - left, bottom - top};
}

Image Image::cropped(const Rect& area) const {
    Image result(area.width, area.height);
    for (int y = 0; y < area.height; ++y) std::copy_n(&at(area.x, area.y + y), area.width, &result.at(0, y));
    return result;
}

void Image::paste(const Image& other, int left, int top) {
    for (int y = 0; y < other.height_; ++y) std::copy_n(&other.at(0, y), other.width_, &at(left, top + y));
}

}  // namespace bake
