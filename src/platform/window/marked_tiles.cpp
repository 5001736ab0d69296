/*
 * Keeps one mark per square tile of a pixel grid and converts between marks and rectangles. Marks
 * come from scanning a picture's pixels or from areas given by a caller, and they go back out as
 * merged rectangles. Marking only ever adds, so areas can be marked in any order, while `unmarked`
 * and `blocks` leave their grid alone and return a new one. Tiles in the last column or row may be
 * cut short by the grid's edge, and the rectangles are cut to match. Looking up a mark checks no
 * range, so each loop has to stay within the grid.
 */
#include "platform/window/marked_tiles.h"

#include <algorithm>
#include <cmath>

namespace brambleroo {
namespace {

// Marks the tiles within a pixel of each pixel that `matches`, a row's run of such pixels at a time.
MarkedTiles tilesNear(const Picture& picture, int tileSide, bool (*matches)(Picture::Pixel)) {
    MarkedTiles tiles(picture.width(), picture.height(), tileSide);
    const auto pixels = picture.pixels();
    const int width = picture.width();
    for (int y = 0; y < picture.height(); ++y) {
        const auto row = pixels.subspan(static_cast<std::size_t>(y) * width, width);
        for (int x = 0; x < width; ++x) {
            if (!matches(row[x])) continue;
            const int start = x;
            while (x + 1 < width && matches(row[x + 1])) ++x;
            // One pixel more on each side: a run from 5 to 9 gives x 4 and width 7, so 4 to 10. At
            // the picture's border this sticks out, and `markTouched` trims it.
            tiles.markTouched({start - 1, y - 1, x - start + 3, 3});
        }
    }
    return tiles;
}

}  // namespace

MarkedTiles MarkedTiles::nearInk(const Picture& picture, int tileSide) {
    return tilesNear(picture, tileSide, [](Picture::Pixel pixel) { return pixel != 0; });
}

MarkedTiles MarkedTiles::nearSeeThrough(const Picture& picture, int tileSide) {
    // The top byte is the pixel's alpha.
    return tilesNear(picture, tileSide, [](Picture::Pixel pixel) { return pixel >> 24 != 0xFF; });
}

// Rounds up, so a remainder gets a tile of its own: 20 pixels in tiles of 8 make 3 columns, the
// last 4 wide.
MarkedTiles::MarkedTiles(int width, int height, int tileSide)
    : side_(tileSide),
      width_(width),
      height_(height),
      columns_((width + tileSide - 1) / tileSide),
      rows_((height + tileSide - 1) / tileSide),
      marks_(static_cast<std::size_t>(columns_) * rows_) {}

void MarkedTiles::markTouched(const PixelRect& area) {
    const int left = std::max(area.x, 0);
    const int top = std::max(area.y, 0);
    const int right = std::min(area.x + area.width, width_);
    const int bottom = std::min(area.y + area.height, height_);
    // Must come before the divisions below: an area wholly off the grid would otherwise give tile
    // indices outside `marks_`.
    if (left >= right || top >= bottom) return;
    for (int row = top / side_; row <= (bottom - 1) / side_; ++row) {
        // The right edge is exclusive, hence the 1 taken off: an area ending at 16 with tiles of 8
        // stops at column 1 and leaves column 2 alone.
        for (int column = left / side_; column <= (right - 1) / side_; ++column)
            marks_[row * columns_ + column] = true;
    }
}

void MarkedTiles::markEach(const Rect& area, const std::function<bool(const Rect& tile)>& counts) {
    // Where a tile ends, held to the grid. With a width of 20 and tiles of 8, column 2 ends at 20,
    // so an area reaching just that far still contains it.
    const auto tileEdge = [this](int index, int size) { return std::min(index * side_, size); };
    // Rounded up to the first tile that starts inside the area: from x 3 with tiles of 8, that is
    // column 1.
    const int firstColumn = std::max(static_cast<int>(std::ceil(area.x / side_)), 0);
    const int firstRow = std::max(static_cast<int>(std::ceil(area.y / side_)), 0);
    for (int row = firstRow; row < rows_ && tileEdge(row + 1, height_) <= area.bottom(); ++row) {
        for (int column = firstColumn; column < columns_ && tileEdge(column + 1, width_) <= area.right();
             ++column) {
            const double left = column * side_;
            const double top = row * side_;
            const Rect tile{left, top, tileEdge(column + 1, width_) - left, tileEdge(row + 1, height_) - top};
            if (counts(tile)) marks_[row * columns_ + column] = true;
        }
    }
}

MarkedTiles MarkedTiles::unmarked() const {
    MarkedTiles others = *this;
    others.marks_.flip();
    return others;
}

namespace {

struct TileBlock {
    int column = 0;
    int row = 0;
    int columns = 0;
    int rows = 0;

    int tiles() const { return columns * rows; }
};

}  // namespace

// Greedy: each pass moves the largest block from `left` to `taken`, then searches again.
// `smallest` must be at least 1, since an empty block would pass for 0 and the loop would never
// end.
MarkedTiles MarkedTiles::blocks(int smallest) const {
    MarkedTiles left = *this;
    MarkedTiles taken(width_, height_, side_);
    std::vector<int> heights(columns_);  // of the marked tiles ending at each column of the row
    for (;;) {
        // The largest block is, for some row, the largest rectangle under that row's histogram of heights.
        TileBlock largest;
        std::ranges::fill(heights, 0);
        for (int row = 0; row < rows_; ++row) {
            std::vector<int> rising;  // columns whose height is still being extended to the right
            for (int column = 0; column <= columns_; ++column) {
                // `heights[column]` still holds the row above's value here. The extra column past
                // the end has height 0, which closes every column still waiting in `rising`.
                const int height = column < columns_ && left.isMarked(column, row) ? heights[column] + 1 : 0;
                // Heights 2, 3, 1: the 1 closes the 3 as a block of 3 tiles, then the 2, which
                // reaches across both columns, as one of 4. Of equal heights, the last one closed
                // gets the full width.
                while (!rising.empty() && heights[rising.back()] >= height) {
                    const int tallest = rising.back();
                    rising.pop_back();
                    const int start = rising.empty() ? 0 : rising.back() + 1;
                    const TileBlock block{start, row - heights[tallest] + 1, column - start,
                                          heights[tallest]};
                    if (block.tiles() > largest.tiles()) largest = block;
                }
                if (column < columns_) {
                    heights[column] = height;
                    rising.push_back(column);
                }
            }
        }
        if (largest.tiles() < smallest) return taken;
        for (int row = largest.row; row < largest.row + largest.rows; ++row) {
            for (int column = largest.column; column < largest.column + largest.columns; ++column) {
                left.marks_[row * columns_ + column] = false;
                taken.marks_[row * columns_ + column] = true;
            }
        }
    }
}

std::vector<PixelRect> MarkedTiles::marked() const {
    std::vector<PixelRect> areas;
    for (int row = 0; row < rows_; ++row) {
        const int top = row * side_;
        const int height = std::min(side_, height_ - top);
        for (int column = 0; column < columns_; ++column) {
            if (!isMarked(column, row)) continue;
            const int left = column * side_;
            while (column + 1 < columns_ && isMarked(column + 1, row)) ++column;
            const int width = std::min((column + 1) * side_, width_) - left;
            // Runs in one row never touch each other, so at most one area can match. An area that
            // skipped a row no longer ends at `top` and is not extended.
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

std::vector<Rect> MarkedTiles::outsideMarked(const Rect& area) const {
    const double left = std::max(area.x, 0.0);
    const double top = std::max(area.y, 0.0);
    const double right = std::min(area.right(), 1.0 * width_);
    const double bottom = std::min(area.bottom(), 1.0 * height_);
    if (left >= right || top >= bottom) return {area};

    // Beyond the grid, nothing is marked.
    std::vector<Rect> parts;
    const auto addPart = [&](double partLeft, double partTop, double partRight, double partBottom) {
        if (partLeft < partRight && partTop < partBottom)
            parts.push_back({partLeft, partTop, partRight - partLeft, partBottom - partTop});
    };
    // The strips above and below take the area's full width, those at the sides only the height
    // between, so none overlap.
    addPart(area.x, area.y, area.right(), top);
    addPart(area.x, top, left, bottom);
    addPart(right, top, area.right(), bottom);
    addPart(area.x, bottom, area.right(), area.bottom());

    // Within it, each band that a row of tiles crosses, as runs of unmarked tiles. A run joins the part
    // above it when their sides match.
    const std::size_t beyond = parts.size();
    const auto addRun = [&](double runLeft, double runTop, double runRight, double runBottom) {
        // The search starts past the strips beyond the grid, by index because adding a part may
        // move the vector's storage.
        const auto above = std::find_if(
            parts.begin() + static_cast<std::ptrdiff_t>(beyond), parts.end(), [&](const Rect& part) {
                // A match missed through rounding costs only one more rectangle, as the run is
                // then added on its own.
                return part.x == runLeft && part.right() == runRight && part.bottom() == runTop;
            });
        if (above != parts.end()) {
            above->height = runBottom - above->y;
        } else {
            parts.push_back({runLeft, runTop, runRight - runLeft, runBottom - runTop});
        }
    };
    const int firstColumn = static_cast<int>(left / side_);
    // Since `right` is held to the grid, this is never more than `columns_`, which keeps the
    // lookups below in range.
    const int endColumn = static_cast<int>(std::ceil(right / side_));
    for (int row = static_cast<int>(top / side_); row * side_ < bottom; ++row) {
        const double bandTop = std::max(top, 1.0 * row * side_);
        const double bandBottom = std::min(bottom, 1.0 * (row + 1) * side_);
        for (int column = firstColumn; column < endColumn; ++column) {
            if (isMarked(column, row)) continue;
            const int first = column;
            while (column + 1 < endColumn && !isMarked(column + 1, row)) ++column;
            // Cut to the area: from x 3 to 20 with tiles of 8 and column 1 marked, the runs are 3
            // to 8 and 16 to 20.
            addRun(std::max(left, 1.0 * first * side_), bandTop, std::min(right, 1.0 * (column + 1) * side_),
                   bandBottom);
        }
    }
    return parts;
}

}  // namespace brambleroo
