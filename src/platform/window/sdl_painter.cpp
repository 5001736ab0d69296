#include "platform/window/sdl_painter.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>

#include "platform/core/trace.h"

namespace brambleroo {
namespace {

// Shrunk further than this, a smoothed picture would skip pixels and sparkle.
constexpr double smallestFaithfulScale = 0.4;

// Of the window's pixels, in what a kept layer is drawn on and covers.
constexpr int tileSide = 8;
// Around a kept layer, wide enough for the main menu's bob.
constexpr int keptMargin = 8;
// What is left out beneath a kept layer is cut into pieces at the edges of what it covers, and many small
// pieces would cost the renderer more than drawing what they leave out, so only large blocks count.
constexpr int smallestHiddenBlock = 16;

SDL_Color premultiplied(Color color, double alpha) {
    const double opacity = color.alpha * alpha;
    const auto byte = [&](double channel) {
        return static_cast<Uint8>(std::lround(channel * opacity * 255));
    };
    return {byte(color.red()), byte(color.green()), byte(color.blue()), byte(1)};
}

SDL_Color untinted(double alpha = 1) {
    return premultiplied({0xFFFFFF}, alpha);
}

SDL_Rect wholePixels(const Rect& rect) {
    const auto round = [](double value) { return static_cast<int>(std::lround(value)); };
    return {round(rect.x), round(rect.y), round(rect.right()) - round(rect.x),
            round(rect.bottom()) - round(rect.y)};
}

template <class WholeRect>
Rect toRect(const WholeRect& rect) {
    const auto [x, y, width, height] = rect;
    return {1.0 * x, 1.0 * y, 1.0 * width, 1.0 * height};
}

Size sizeOf(const Picture& picture) {
    return {1.0 * picture.width(), 1.0 * picture.height()};
}

// How much of each pixel a rounded top-left corner covers.
Picture cornerCoverage(int radius) {
    Picture corner(radius, radius);
    auto pixel = corner.editPixels().begin();
    for (int y = 0; y < radius; ++y) {
        for (int x = 0; x < radius; ++x) {
            const double inside = radius + 0.5 - std::hypot(radius - x - 0.5, radius - y - 0.5);
            *pixel++ = static_cast<Picture::Pixel>(std::clamp(inside, 0.0, 1.0) * 255) << 24;
        }
    }
    return corner;
}

// A piece of the area, mapped back into it, may stray past it by a rounding error, and a texture coordinate
// the least bit outside the texture would fail the whole draw.
Rect heldTo(const Rect& area, const Rect& piece) {
    const double left = std::clamp(piece.x, area.x, area.right());
    const double top = std::clamp(piece.y, area.y, area.bottom());
    return {left, top, std::clamp(piece.right(), area.x, area.right()) - left,
            std::clamp(piece.bottom(), area.y, area.bottom()) - top};
}

SDL_BlendMode keepWhereCovered() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD);
}

}  // namespace

bool SdlPainter::paint(const Stage& stage, Redraw when) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    const Size output{1.0 * width, 1.0 * height};
    if (std::exchange(output_, output) != output) {
        layers_.clear();
        kept_.clear();
        paintedIsShown_ = false;
    }

    const Matrix fit = stage.fitInto(output_);
    window_ = wholePixels(fit.map(stage.shownArea()));
    asked_.restart(fit.a, stage.quality, toRect(window_));
    stage.draw(asked_, {fit});
    if (when == Redraw::ifChanged && paintedIsShown_ && asked_ == painted_) return false;
    std::swap(asked_, painted_);
    paintedIsShown_ = true;

    drawKeptDrawingsAnew();
    targets_.assign(1, {.layer = nullptr, .clip = window_});
    SDL_SetRenderTarget(renderer_.get(), nullptr);  // rather than a kept layer just drawn anew
    SDL_SetRenderDrawBlendMode(renderer_.get(), premultipliedBlending());
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    aim();
    keptLaidDown_ = 0;
    hideWhatKeptLayersToComeCover();
    painted_.replay(*this, PaintRecord::Kept::leftOut);
    return true;
}

// Before the frame is laid down, so that what each kept layer covers is known while what lies beneath it
// is drawn.
void SdlPainter::drawKeptDrawingsAnew() {
    hidden_.reset();
    keptInFrame_ = painted_.keptDrawings();
    std::erase_if(kept_, [&](const auto& entry) {
        return std::ranges::none_of(keptInFrame_, [&](const auto& kept) { return kept.id == entry.first; });
    });
    for (PaintRecord::KeptDrawing& drawing : keptInFrame_) {
        KeptLayer& kept = kept_[drawing.id];
        if (kept.texture) {
            const std::optional<Point> by = drawing.drawing.movedFrom(kept.drawn);
            if (by && std::abs(by->x) < keptMargin && std::abs(by->y) < keptMargin) {
                kept.movedBy = *by;
                continue;
            }
        }
        const Size size = keptSize();
        const int width = static_cast<int>(size.width);
        const int height = static_cast<int>(size.height);
        if (!kept.texture) {
            kept.texture = makeTexture(renderer_.get(), width, height, SDL_TEXTUREACCESS_TARGET);
            // Laid down pixel for pixel, where smoothing would only cost more.
            SDL_SetTextureScaleMode(kept.texture.get(), SDL_ScaleModeNearest);
        }
        targets_.clear();
        pushLayer(kept.texture.get(), keptArea());
        drawing.drawing.moved({keptMargin, keptMargin}).replay(*this);
        targets_.clear();
        findInkAndCover(kept, width, height);
        kept.movedBy = {};
        std::swap(kept.drawn, drawing.drawing);
    }
}

void SdlPainter::hideWhatKeptLayersToComeCover() {
    hidden_.reset();
    for (std::size_t index = keptLaidDown_; index < keptInFrame_.size(); ++index) {
        if (!keptInFrame_[index].laidDownWhole) continue;
        if (!hidden_)
            hidden_.emplace(static_cast<int>(output_.width), static_cast<int>(output_.height), tileSide);
        const KeptLayer& kept = kept_.at(keptInFrame_[index].id);
        for (const PixelRect& block : kept.opaqueBlocks) {
            const Rect onTheWindow{block.x + kept.movedBy.x - keptMargin,
                                   block.y + kept.movedBy.y - keptMargin, 1.0 * block.width,
                                   1.0 * block.height};
            hidden_->markEach(onTheWindow, [](const Rect&) { return true; });
        }
    }
}

// Read back from what was drawn, so that every call inside the layer counts, and ink that only several
// pictures together make opaque hides what lies beneath it too. The layer is drawn again only when what it
// shows changes, so this is seldom.
void SdlPainter::findInkAndCover(KeptLayer& kept, int width, int height) {
    Picture drawn(width, height);
    SDL_SetRenderTarget(renderer_.get(), kept.texture.get());
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, drawn.editPixels().data(),
                             width * 4) != 0) {
        kept.seeThroughInk = {{0, 0, 1.0 * width, 1.0 * height}};
        kept.opaqueBlocks.clear();
        return;
    }
    const MarkedTiles opaque =
        MarkedTiles::nearSeeThrough(drawn, tileSide).unmarked().blocks(smallestHiddenBlock);
    kept.opaqueBlocks = opaque.marked();
    kept.seeThroughInk.clear();
    for (const PixelRect& inked : MarkedTiles::nearInk(drawn, tileSide).marked())
        std::ranges::copy(opaque.outsideMarked(toRect(inked)), std::back_inserter(kept.seeThroughInk));
}

Size SdlPainter::keptSize() const {
    return {output_.width + 2 * keptMargin, output_.height + 2 * keptMargin};
}

void SdlPainter::drawPicture(const Picture& picture, const Placement& placement, bool smoothing) {
    const Matrix& toPixels = placement.toPixels;
    const Size size = sizeOf(picture);
    const Rect onScreen = toPixels.map(Rect{0, 0, size.width, size.height});
    if (picture.pixels().empty() || !onScreen.overlaps(toRect(targets_.back().clip))) return;

    PictureTexture& texture = PictureTexture::of(picture, renderer_);
    const double scale = std::max(std::hypot(toPixels.a, toPixels.b), std::hypot(toPixels.c, toPixels.d));
    if (smoothing && scale < smallestFaithfulScale && picture.pixels().size() > 1) {
        const Picture& half = texture.halved(picture);
        const Matrix regrow{.a = size.width / half.width(), .d = size.height / half.height()};
        drawPicture(half, {toPixels * regrow, placement.alpha}, true);
        return;
    }
    SDL_SetTextureScaleMode(texture.get(), smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    // Turned, the quads' shared edges would no longer meet exactly, so the picture is drawn whole.
    if (toPixels.b != 0 || toPixels.c != 0) {
        drawQuad(texture.get(), toRect(texture.ink()), size, toPixels, untinted(placement.alpha));
        return;
    }
    for (const PixelRect& area : texture.inkedAreas())
        addQuad(toRect(area), size, toPixels, untinted(placement.alpha));
    drawQuads(texture.get());
}

void SdlPainter::fillRect(const Rect& rect, Color color, const Placement& placement) {
    drawQuad(nullptr, rect, {1, 1}, placement.toPixels, premultiplied(color, placement.alpha));
}

void SdlPainter::beginMask(const RoundedRect& mask, const Placement& placement) {
    const SDL_Rect area = wholePixels(placement.toPixels.map(mask.rect));
    SDL_Rect clip{};
    if (!SDL_IntersectRect(&area, &targets_.back().clip, &clip)) clip = {};
    const int radius = static_cast<int>(mask.cornerRadius() * std::abs(placement.toPixels.a));
    pushLayer(layerAt(targets_.size() - 1), clip, toRect(area), radius);
}

void SdlPainter::endMask() {
    cutCorners(targets_.back());
    const Target masked = popLayer();
    drawQuad(masked.layer, toRect(masked.clip), keptSize(), {}, untinted());
}

bool SdlPainter::beginGroup() {
    const SDL_Rect clip = targets_.back().clip;
    pushLayer(layerAt(targets_.size() - 1), clip);
    return true;
}

void SdlPainter::endGroup(double alpha) {
    const Target group = popLayer();
    drawQuad(group.layer, toRect(group.clip), keptSize(), {}, untinted(alpha));
}

// The drawing itself was brought up to date before the frame.
bool SdlPainter::beginKept(const void* id) {
    keptId_ = id;
    return true;
}

void SdlPainter::endKept(double alpha) {
    ++keptLaidDown_;
    hideWhatKeptLayersToComeCover();
    // Laid down whole, a layer the size of the window would cost as much again as all that lies beneath.
    const KeptLayer& kept = kept_.at(keptId_);
    const Matrix toWindow{.tx = kept.movedBy.x - keptMargin, .ty = kept.movedBy.y - keptMargin};
    const auto layDown = [&](const Rect& area) { addQuad(area, keptSize(), toWindow, untinted(alpha)); };
    std::ranges::for_each(kept.seeThroughInk, layDown);
    // At full strength nothing shows through the opaque blocks, so they replace what lies beneath, which
    // costs less than blending over it.
    if (alpha == 1) {
        drawQuads(kept.texture.get());
        SDL_SetTextureBlendMode(kept.texture.get(), SDL_BLENDMODE_NONE);
    }
    for (const PixelRect& block : kept.opaqueBlocks) layDown(toRect(block));
    drawQuads(kept.texture.get());
    SDL_SetTextureBlendMode(kept.texture.get(), premultipliedBlending());
}

// On the kept layer's texture: the stage as the window shows it, and the margin around it, where the window
// has pixels beside the stage.
SDL_Rect SdlPainter::keptArea() const {
    return {window_.x, window_.y, window_.w + 2 * keptMargin, window_.h + 2 * keptMargin};
}

void SdlPainter::aim() {
    SDL_SetRenderTarget(renderer_.get(), targets_.back().layer);
    SDL_RenderSetClipRect(renderer_.get(), &targets_.back().clip);
}

// A layer starts transparent, so that what lies beneath shows through wherever nothing is drawn on it.
void SdlPainter::pushLayer(SDL_Texture* layer, const SDL_Rect& clip, const Rect& maskArea, int cornerRadius) {
    targets_.push_back({layer, clip, maskArea, cornerRadius});
    aim();
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 0);
    SDL_RenderClear(renderer_.get());
}

// Aims back at what lay beneath, where the caller lays the layer down.
SdlPainter::Target SdlPainter::popLayer() {
    const Target top = targets_.back();
    targets_.pop_back();
    aim();
    return top;
}

// As large as a kept layer, since a mask or a group may be drawn aside inside one, margin and all.
SDL_Texture* SdlPainter::layerAt(std::size_t depth) {
    const Size size = keptSize();
    while (depth >= layers_.size()) {
        layers_.push_back(makeTexture(renderer_.get(), static_cast<int>(size.width),
                                      static_cast<int>(size.height), SDL_TEXTUREACCESS_TARGET));
    }
    return layers_[depth].get();
}

void SdlPainter::cutCorners(const Target& target) {
    const int radius = target.cornerRadius;
    if (radius == 0) return;
    if (!corners_.contains(radius)) corners_.emplace(radius, cornerCoverage(radius));
    const Picture& corner = corners_.at(radius);
    SDL_Texture* texture = PictureTexture::of(corner, renderer_).get();
    SDL_SetTextureBlendMode(texture, keepWhereCovered());

    const Rect& area = target.maskArea;
    for (const Matrix& toCorner :
         {Matrix{1, 0, 0, 1, area.x, area.y}, Matrix{-1, 0, 0, 1, area.right(), area.y},
          Matrix{1, 0, 0, -1, area.x, area.bottom()}, Matrix{-1, 0, 0, -1, area.right(), area.bottom()}}) {
        drawQuad(texture, {0, 0, 1.0 * radius, 1.0 * radius}, sizeOf(corner), toCorner, untinted());
    }
}

void SdlPainter::drawQuad(SDL_Texture* texture, const Rect& area, Size textureSize, const Matrix& toPixels,
                          SDL_Color tint) {
    addQuad(area, textureSize, toPixels, tint);
    drawQuads(texture);
}

void SdlPainter::addQuad(const Rect& area, Size textureSize, const Matrix& toPixels, SDL_Color tint) {
    const bool onTheWindow = targets_.size() == 1 && !targets_.back().layer;
    if (hidden_ && onTheWindow && toPixels.b == 0 && toPixels.c == 0) {
        if (const std::optional<Matrix> fromPixels = toPixels.inverted()) {
            for (const Rect& shown : hidden_->outsideMarked(toPixels.map(area)))
                addWholeQuad(heldTo(area, fromPixels->map(shown)), textureSize, toPixels, tint);
            return;
        }
    }
    addWholeQuad(area, textureSize, toPixels, tint);
}

void SdlPainter::addWholeQuad(const Rect& area, Size textureSize, const Matrix& toPixels, SDL_Color tint) {
    const auto vertex = [&](double x, double y) {
        const Point place = toPixels.map(Point{x, y});
        return SDL_Vertex{
            {static_cast<float>(place.x), static_cast<float>(place.y)},
            tint,
            {static_cast<float>(x / textureSize.width), static_cast<float>(y / textureSize.height)}};
    };
    const int first = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), {vertex(area.x, area.y), vertex(area.right(), area.y),
                                       vertex(area.right(), area.bottom()), vertex(area.x, area.bottom())});
    for (const int corner : {0, 1, 2, 0, 2, 3}) quadCorners_.push_back(first + corner);
}

void SdlPainter::drawQuads(SDL_Texture* texture) {
    if (vertices_.empty()) return;  // a picture with no ink
    const int refused =
        SDL_RenderGeometry(renderer_.get(), texture, vertices_.data(), static_cast<int>(vertices_.size()),
                           quadCorners_.data(), static_cast<int>(quadCorners_.size()));
    // Once: a renderer that refuses one drawing is likely to refuse it in every frame.
    if (refused != 0 && !std::exchange(refusalTraced_, true))
        trace(std::string("ALERT: the renderer refused a drawing: ") + SDL_GetError());
    vertices_.clear();
    quadCorners_.clear();
}

}  // namespace brambleroo
