#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/display/paint_record.h"
#include "platform/display/painter.h"
#include "platform/display/stage.h"
#include "platform/window/marked_tiles.h"
#include "platform/window/texture.h"

namespace brambleroo {

// Draws the display tree as textured quads, and only when that changes what the window shows.
class SdlPainter : public Painter {
public:
    enum class Redraw { ifChanged, always };

    explicit SdlPainter(RendererPtr renderer) : renderer_(std::move(renderer)) {}

    // Fills the renderer's back buffer with the stage, between black bars, and answers true. Or, if the
    // stage looks as it did when last painted and that picture was neither lost nor read, leaves the buffer
    // as it is and answers false. The tree is walked either way, so what it paints on demand stays current.
    bool paint(const Stage& stage, Redraw when = Redraw::ifChanged);

    // What the window showed is gone, or was never put there: the next paint draws the stage whole.
    void forgetPainted() { paintedIsShown_ = false; }

    double pixelsPerUnit() const override { return painted_.pixelsPerUnit(); }
    Quality quality() const override { return painted_.quality(); }
    void drawPicture(const Picture& picture, const Placement& placement, bool smoothing) override;
    void fillRect(const Rect& rect, Color color, const Placement& placement) override;
    void beginMask(const RoundedRect& mask, const Placement& placement) override;
    void endMask() override;
    bool beginGroup() override;
    void endGroup(double alpha) override;
    bool beginKept(const void* id) override;
    void endKept(double alpha) override;

private:
    // Where drawing goes: the window itself, or the layer of a mask or a group.
    struct Target {
        SDL_Texture* layer;
        SDL_Rect clip;
        Rect maskArea;
        int cornerRadius;
    };

    // A drawing kept from frame to frame, and the calls that drew it. Its texture has a margin on every side,
    // so that the drawing may move by a few whole pixels and still be laid down as it was drawn.
    struct KeptLayer {
        TexturePtr texture{nullptr, SDL_DestroyTexture};
        PaintRecord drawn;
        Point movedBy;  // since it was drawn, in whole pixels
        // In the texture's pixels: large blocks through which nothing shows, and the rest of where the
        // drawing left anything.
        std::vector<PixelRect> opaqueBlocks;
        std::vector<Rect> seeThroughInk;
    };

    void drawKeptDrawingsAnew();  // those that would look otherwise
    void findInkAndCover(KeptLayer& kept, int width, int height);
    void hideWhatKeptLayersToComeCover();
    void aim();
    void pushLayer(SDL_Texture* layer, const SDL_Rect& clip, const Rect& maskArea = {}, int cornerRadius = 0);
    Target popLayer();
    SDL_Texture* layerAt(std::size_t depth);
    SDL_Rect keptArea() const;
    Size keptSize() const;
    void cutCorners(const Target& target);
    void drawQuad(SDL_Texture* texture, const Rect& area, Size textureSize, const Matrix& toPixels,
                  SDL_Color tint);
    void addQuad(const Rect& area, Size textureSize, const Matrix& toPixels, SDL_Color tint);
    void addWholeQuad(const Rect& area, Size textureSize, const Matrix& toPixels, SDL_Color tint);
    void drawQuads(SDL_Texture* texture);  // those added since the last

    RendererPtr renderer_;
    Size output_;
    SDL_Rect window_{};    // where the stage shows
    PaintRecord asked_;    // by the stage in this frame
    PaintRecord painted_;  // in the back buffer, the last time it was filled
    bool paintedIsShown_ = false;
    std::vector<Target> targets_;
    std::vector<TexturePtr> layers_;
    std::map<const void*, KeptLayer> kept_;  // by the id that asked for it
    std::vector<PaintRecord::KeptDrawing> keptInFrame_;
    std::size_t keptLaidDown_ = 0;  // of those, so far in the frame
    const void* keptId_ = nullptr;
    // What is drawn straight on the window is left out where a kept layer still to come covers it.
    std::optional<MarkedTiles> hidden_;
    std::map<int, Picture> corners_;  // by radius in pixels
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> quadCorners_;  // three to a triangle, two triangles to a quad
    bool refusalTraced_ = false;
};

}  // namespace brambleroo
