#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace brambleroo {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Pixels in memory: rows of premultiplied 0xAARRGGBB with no padding, which is Cairo's ARGB32 too.
class Picture {
public:
    using Pixel = std::uint32_t;

    // What a painter keeps of the picture. It goes with the picture, and is refreshed after an edit.
    struct Texture {
        virtual ~Texture() = default;
        bool stale = false;
    };

    // Fully transparent. Sizes that come from outside must pass `isSaneSize` first.
    Picture(int width, int height);

    static bool isSaneSize(std::int64_t width, std::int64_t height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Transparent outside the picture.
    Pixel pixel(int x, int y) const;
    std::span<const Pixel> pixels() const { return pixels_; }
    std::span<Pixel> editPixels();

    void clear();

    // Puts `area` of `source` at (x, y), replacing what is there or blending over it. Whatever lies
    // outside either picture is left out.
    void copy(const Picture& source, PixelRect area, int x, int y);
    void blend(const Picture& source, PixelRect area, int x, int y);

    // Half the size, each pixel the mean of four.
    Picture halved() const;

    // As large as fits into width x height, keeping its shape, each pixel the mean of those it covers.
    // Never larger than it is.
    Picture fittedInto(int width, int height) const;

    // The smallest rectangle around all that is not transparent.
    PixelRect inkBounds() const;

    std::unique_ptr<Texture>& texture() const { return texture_; }

    // Unlike every other picture's, and new with each edit: pixels drawn from this picture are still what it
    // holds for as long as this stays the same.
    std::uint64_t revision() const { return revision_.number; }

private:
    // A number that no picture has had before. One that is moved gives both ends a new one.
    struct Revision {
        Revision() : number(next()) {}
        Revision(Revision&& other) noexcept : Revision() { other.renew(); }
        Revision& operator=(Revision&& other) noexcept {
            renew();
            other.renew();
            return *this;
        }

        void renew() { number = next(); }
        static std::uint64_t next();

        std::uint64_t number;
    };

    template <class Combine>
    void transfer(const Picture& source, PixelRect area, int x, int y, Combine combine);

    int width_;
    int height_;
    std::vector<Pixel> pixels_;
    mutable std::unique_ptr<Texture> texture_;
    Revision revision_;
};

// Pixels are shared by all who show them and released with the last.
using PicturePtr = std::shared_ptr<const Picture>;

}  // namespace brambleroo
