#pragma once

#include <cstdint>
#include <vector>

namespace bake {

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Straight, not premultiplied, alpha.
struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    bool operator==(const Pixel&) const = default;
};

// Pixels in rows from the top; transparent when made.
class Image {
public:
    Image(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const Pixel* data() const { return pixels_.data(); }
    Pixel& at(int x, int y) { return pixels_[y * width_ + x]; }
    const Pixel& at(int x, int y) const { return pixels_[y * width_ + x]; }

    // The smallest rectangle around all that can be seen; empty if nothing can.
    Rect ink() const;
    Image cropped(const Rect& area) const;
    void paste(const Image& other, int left, int top);

    bool operator==(const Image&) const = default;

private:
    int width_;
    int height_;
    std::vector<Pixel> pixels_;
};

}  // namespace bake
