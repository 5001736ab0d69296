/*
 * Puts pictures on the graphics card as textures of premultiplied pixels and keeps each texture
 * with its picture. A request goes through of(), which replaces a texture made for another
 * renderer and refreshes one marked stale. Both ways end in upload(), so the pixels, the areas
 * worth drawing and the half-size copy change together.
 */
#include "platform/window/texture.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/window/marked_tiles.h"

namespace brambleroo {
namespace {

// Small enough to leave out the wide empty spaces of a sign hung on ropes, and the soft edges of a picture
// drawn many times its size; large enough for few quads.
constexpr int tileSide = 8;

}  // namespace

// The source colour is added whole, since its alpha is already multiplied in. White at half alpha
// is stored as 128 in each channel and gives 128 over black; SDL's ordinary blending would
// multiply again and give 64.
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
    // A texture works only with the renderer that created it, so one from another renderer is
    // replaced, not refreshed.
    if (!kept || kept->renderer_ != renderer) {
        picture.texture() = std::make_unique<PictureTexture>(renderer, picture);
        // Goes one level deep: the new texture has this renderer, and its constructor has uploaded
        // the pixels.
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
    // The ink grows by a pixel on each side, cut off at the picture's edges. In a picture 100
    // wide, ink at x 10 of width 5 gives x 9 and width 7; ink at x 0 of the same width gives x 0
    // and width 6.
    ink_.x = std::max(ink.x - 1, 0);
    ink_.y = std::max(ink.y - 1, 0);
    ink_.width = std::min(ink.x + ink.width + 1, picture.width()) - ink_.x;
    ink_.height = std::min(ink.y + ink.height + 1, picture.height()) - ink_.y;
    inkedAreas_ = MarkedTiles::nearInk(picture, tileSide).marked();
    // The half-size copy was made from the old pixels; halved() makes another when next asked.
    halved_.reset();
    stale = false;
}

}  // namespace brambleroo
