#include "platform/window/texture.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace brambleroo {
namespace {

// Small enough to leave out the wide empty spaces of a sign hung on ropes, large enough for few quads.
constexpr int tileSide = 32;

// Whether each tile, row by row, holds ink or lies within a pixel of it.
std::vector<bool> inkedTiles(const Picture& picture, int columns, int rows) {
    std::vector<bool> inked(static_cast<std::size_t>(columns) * rows);
    const auto pixels = picture.pixels();
    const int width = picture.width();
    const int height = picture.height();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (pixels[y * width + x] == 0) continue;
            for (int row = std::max(y - 1, 0) / tileSide; row <= std::min(y + 1, height - 1) / tileSide;
                 ++row) {
                for (int column = std::max(x - 1, 0) / tileSide;
                     column <= std::min(x + 1, width - 1) / tileSide; ++column) {
                    inked[row * columns + column] = true;
                }
            }
        }
    }
    return inked;
}

// Each row's runs of inked tiles, a run joined to the one above it when they match.
std::vector<PixelRect> inkedAreasOf(const Picture& picture) {
    const int columns = (picture.width() + tileSide - 1) / tileSide;
    const int rows = (picture.height() + tileSide - 1) / tileSide;
    const std::vector<bool> inked = inkedTiles(picture, columns, rows);
    std::vector<PixelRect> areas;
    for (int row = 0; row < rows; ++row) {
        const int top = row * tileSide;
        const int height = std::min(tileSide, picture.height() - top);
        for (int column = 0; column < columns; ++column) {
            if (!inked[row * columns + column]) continue;
            const int left = column * tileSide;
            while (column + 1 < columns && inked[row * columns + column + 1]) ++column;
            const int width = std::min((column + 1) * tileSide, picture.width()) - left;
            const auto above = std::ranges::find_if(areas, [&](const PixelRect& area) {
                return area.x == left && area.width == width && area.y + area.height == top;
            });
            if (above != areas.end()) {
                above->height += height;
            } else {
                areas.push_back({left, top, width, height});
            }
        }
    }
    return areas;
}

}  // namespace

SDL_BlendMode premultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

TexturePtr makeTexture(SDL_Renderer* renderer, int width, int height, SDL_TextureAccess access) {
    TexturePtr texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, access, width, height),
                       SDL_DestroyTexture);
    if (!texture) throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
    SDL_SetTextureBlendMode(texture.get(), premultipliedBlending());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

PictureTexture::PictureTexture(RendererPtr renderer, const Picture& picture)
    : renderer_(std::move(renderer)),
      texture_(makeTexture(renderer_.get(), picture.width(), picture.height(), SDL_TEXTUREACCESS_STATIC)) {
    upload(picture);
}

PictureTexture& PictureTexture::of(const Picture& picture, const RendererPtr& renderer) {
    auto* kept = dynamic_cast<PictureTexture*>(picture.texture().get());
    if (!kept || kept->renderer_ != renderer) {
        picture.texture() = std::make_unique<PictureTexture>(renderer, picture);
        return of(picture, renderer);
    }
    if (kept->stale) kept->upload(picture);
    return *kept;
}

const Picture& PictureTexture::halved(const Picture& picture) {
    if (!halved_) halved_ = std::make_unique<Picture>(picture.halved());
    return *halved_;
}

void PictureTexture::upload(const Picture& picture) {
    SDL_UpdateTexture(texture_.get(), nullptr, picture.pixels().data(), picture.width() * 4);
    const PixelRect ink = picture.inkBounds();
    ink_.x = std::max(ink.x - 1, 0);
    ink_.y = std::max(ink.y - 1, 0);
    ink_.width = std::min(ink.x + ink.width + 1, picture.width()) - ink_.x;
    ink_.height = std::min(ink.y + ink.height + 1, picture.height()) - ink_.y;
    inkedAreas_ = inkedAreasOf(picture);
    halved_.reset();
    stale = false;
}

}  // namespace brambleroo
