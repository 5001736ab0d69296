/*
 * Turns PNG bytes into premultiplied pictures and back through libpng's simplified calls. Decoding
 * reads the header, checks the size, charges the memory, and only then allocates and unpacks, so a
 * header that claims a huge picture is turned down early. Each call has its own `PngImage`, whose
 * destructor releases libpng's state on every way out.
 */
#include "platform/display/png.h"

#include <png.h>

#include <bit>
#include <stdexcept>

namespace brambleroo {
namespace {

using Pixel = Picture::Pixel;

// libpng's description of a picture, released whatever becomes of the work.
struct PngImage : png_image {
    PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
    PngImage(const PngImage&) = delete;
    ~PngImage() { png_image_free(this); }
};

// The bytes of a Pixel as they lie in memory.
constexpr png_uint_32 pixelFormat =
    std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
constexpr Pixel opaque = 0xFF000000;

// PNG holds straight alpha, `Picture` premultiplied. Adding 127 rounds to the nearest: at alpha
// 128 a channel of 255 becomes 32767 / 255 = 128. At alpha 0 the whole pixel becomes 0, which
// `Picture::inkBounds` counts on.
Pixel premultiplied(Pixel pixel) {
    if (pixel >= opaque) return pixel;
    const Pixel alpha = pixel >> 24;
    const auto scaled = [&](int shift) { return (((pixel >> shift & 0xFF) * alpha + 127) / 255) << shift; };
    return alpha << 24 | scaled(16) | scaled(8) | scaled(0);
}

bool isWithin(const png_image& image, const PictureBounds& bounds) {
    const std::int64_t width = image.width;
    const std::int64_t height = image.height;
    return width <= bounds.width && height <= bounds.height && width * height <= bounds.area;
}

}  // namespace

PicturePtr decodePng(std::string_view bytes, std::optional<PictureBounds> bounds, ByteBudget::Share* charge) {
    PngImage image;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return nullptr;
    if (!Picture::isSaneSize(image.width, image.height)) return nullptr;
    if (bounds && !isWithin(image, *bounds)) return nullptr;
    ByteBudget::Share own;
    ByteBudget::Share& share = charge ? *charge : own;
    const std::size_t before = share.size();
    if (!share.grow(std::size_t{image.width} * image.height * sizeof(Pixel))) return nullptr;
    // Set after the header is read, since reading it fills in the file's own format; libpng then
    // converts while it unpacks.
    image.format = pixelFormat;
    auto picture = std::make_shared<Picture>(image.width, image.height);
    const std::span<Pixel> pixels = picture->editPixels();
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        // Gives back this picture's bytes alone, for the caller's share may have held others
        // before.
        share.resize(before);
        return nullptr;
    }
    for (Pixel& pixel : pixels) pixel = premultiplied(pixel);
    return picture;
}

bool isPngWithin(std::string_view bytes, const PictureBounds& bounds) {
    PngImage image;
    return png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) &&
           Picture::isSaneSize(image.width, image.height) && isWithin(image, bounds);
}

void writePng(const Picture& picture, const std::filesystem::path& file) {
    std::vector<Pixel> overBlack;
    // Premultiplied channels are already what shows over black, so only the alpha is replaced:
    // 0x80400000 becomes 0xFF400000.
    for (const Pixel pixel : picture.pixels()) overBlack.push_back(pixel | opaque);
    PngImage image;
    image.width = picture.width();
    image.height = picture.height();
    image.format = pixelFormat;
    if (!png_image_write_to_file(&image, file.c_str(), 0, overBlack.data(), 0, nullptr)) {
        throw std::runtime_error("cannot write " + file.string() + ": " + image.message);
    }
}

}  // namespace brambleroo
