#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/display/picture.h"

namespace brambleroo {

// Textures share their renderer, so a picture may outlive the window that drew it.
using RendererPtr = std::shared_ptr<SDL_Renderer>;
using TexturePtr = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

// A texture of premultiplied pixels. Throws std::runtime_error when it cannot be made.
TexturePtr makeTexture(SDL_Renderer* renderer, int width, int height, SDL_TextureAccess access);

SDL_BlendMode premultipliedBlending();

// A picture on the graphics card, kept by the picture itself.
class PictureTexture : public Picture::Texture {
public:
    PictureTexture(RendererPtr renderer, const Picture& picture);

    // Uploads the picture if it is new to this renderer or has been edited.
    static PictureTexture& of(const Picture& picture, const RendererPtr& renderer);

    SDL_Texture* get() const { return texture_.get(); }

    // The part worth drawing: the ink, and the pixel around it into which smoothing fades.
    const PixelRect& ink() const { return ink_; }

    // The same, more closely: upright rectangles that do not overlap, around tiles that hold ink. Only
    // pixels that are transparent, and whose smoothing fetches nothing else, are left out.
    const std::vector<PixelRect>& inkedAreas() const { return inkedAreas_; }

    // The picture at half size, made when first asked for.
    const Picture& halved(const Picture& picture);

private:
    void upload(const Picture& picture);

    RendererPtr renderer_;
    TexturePtr texture_;
    PixelRect ink_;
    std::vector<PixelRect> inkedAreas_;
    std::unique_ptr<Picture> halved_;
};

}  // namespace brambleroo
