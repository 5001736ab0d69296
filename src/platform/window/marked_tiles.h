#pragma once

#include <functional>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/display/picture.h"

namespace brambleroo {

// A picture or a layer cut into square tiles, some of them marked: where ink lies, or where nothing shows
// through.
class MarkedTiles {
public:
    MarkedTiles(int width, int height, int tileSide);

    // The tiles that smoothing may carry ink into: those within a pixel of a pixel that holds any.
    static MarkedTiles nearInk(const Picture& picture, int tileSide);
    // The tiles within a pixel of a pixel that is not wholly opaque. Wherever the picture is laid down less
    // than a pixel off, nothing shows through the others.
    static MarkedTiles nearSeeThrough(const Picture& picture, int tileSide);

    int width() const { return width_; }
    int height() const { return height_; }

    // Marks every tile that the area touches.
    void markTouched(const PixelRect& area);
    // Marks each tile, whole or cut short by the edge, that lies inside the area and that `counts`.
    void markEach(const Rect& area, const std::function<bool(const Rect& tile)>& counts);
    MarkedTiles unmarked() const;  // the others

    // The same tiles as a few large blocks: what a ragged edge or a stray tile adds is left out. Each block
    // is the largest left, down to one of `smallest` tiles.
    MarkedTiles blocks(int smallest) const;

    // Upright rectangles that do not overlap, held to the whole: each row's runs of marked tiles, a run
    // joined to the one above it when they match.
    std::vector<PixelRect> marked() const;

    // What is left of the area once the marked tiles are taken out of it, in as few rectangles.
    std::vector<Rect> outsideMarked(const Rect& area) const;

private:
    bool isMarked(int column, int row) const { return marks_[row * columns_ + column]; }

    int side_;
    int width_;
    int height_;
    int columns_;
    int rows_;
    std::vector<bool> marks_;  // row by row
};

}  // namespace brambleroo
