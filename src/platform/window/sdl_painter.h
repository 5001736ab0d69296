#pragma once

#include <map>
#include <vector>

#include "platform/display/painter.h"
#include "platform/display/stage.h"
#include "platform/window/texture.h"

namespace brambleroo {

// Draws the display tree as textured quads.
class SdlPainter : public Painter {
public:
    explicit SdlPainter(RendererPtr renderer) : renderer_(std::move(renderer)) {}

    // Fills the renderer's back buffer with the stage, between black bars.
    void paint(const Stage& stage);

    double pixelsPerUnit() const override { return pixelsPerUnit_; }
    Quality quality() const override { return quality_; }
    void drawPicture(const Picture& picture, const Placement& placement, bool smoothing) override;
    void fillRect(const Rect& rect, Color color, const Placement& placement) override;
    void beginMask(const RoundedRect& mask, const Placement& placement) override;
    void endMask() override;
    bool beginGroup() override;
    void endGroup(double alpha) override;

private:
    // Where drawing goes: the window itself, or the layer of a mask or a group.
    struct Target {
        SDL_Texture* layer;
        SDL_Rect clip;
        Rect maskArea;
        int cornerRadius;
    };

    void aim();
    void pushLayer(const SDL_Rect& clip, const Rect& maskArea = {}, int cornerRadius = 0);
    Target popLayer();
    SDL_Texture* layerAt(std::size_t depth);
    void cutCorners(const Target& target);
    void drawQuad(SDL_Texture* texture, const Rect& area, Size textureSize, const Matrix& toPixels,
                  SDL_Color tint);

    RendererPtr renderer_;
    Size output_;
    double pixelsPerUnit_ = 1;
    Quality quality_ = Quality::high;
    std::vector<Target> targets_;
    std::vector<TexturePtr> layers_;
    std::map<int, Picture> corners_;  // by radius in pixels
};

}  // namespace brambleroo
