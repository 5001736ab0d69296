#include "platform/display/png.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

namespace brambleroo {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The size stands at a fixed place in the header, so it is checked before any memory is spent.
bool announcesSaneSize(std::string_view bytes) {
    constexpr std::string_view opening{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
    if (bytes.size() < opening.size() + 8 || !bytes.starts_with(opening)) return false;
    const auto number = [&](std::size_t at) {
        std::int64_t value = 0;
        for (const unsigned char byte : bytes.substr(at, 4)) value = value << 8 | byte;
        return value;
    };
    return Picture::isSaneSize(number(opening.size()), number(opening.size() + 4));
}

Surface decodeSurface(std::string_view bytes) {
    // The library's set-up is not thread-safe; a static's initialisation is.
    [[maybe_unused]] static const int formats = IMG_Init(IMG_INIT_PNG);
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const Surface decoded(IMG_LoadTyped_RW(stream, SDL_TRUE, "PNG"), SDL_FreeSurface);
    return {decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr,
            SDL_FreeSurface};
}

}  // namespace

PicturePtr decodePng(std::string_view bytes) {
    if (!announcesSaneSize(bytes)) return nullptr;
    const Surface surface = decodeSurface(bytes);
    if (!surface) return nullptr;
    auto picture = std::make_shared<Picture>(surface->w, surface->h);
    SDL_PremultiplyAlpha(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch,
                         SDL_PIXELFORMAT_ARGB8888, picture->editPixels().data(), surface->w * 4);
    return picture;
}

void writePng(const Picture& picture, const std::filesystem::path& file) {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
                              const_cast<Picture::Pixel*>(picture.pixels().data()), picture.width(),
                              picture.height(), 32, picture.width() * 4, SDL_PIXELFORMAT_RGB888),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
    }
}

}  // namespace brambleroo
