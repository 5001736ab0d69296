/*
 * Checks a grid of tiles laid over a picture or window, in which tiles are marked by area, by a
 * caller's answer or by the pixels beneath them. Results come back as rectangles, either of the
 * marked tiles or of what an area has outside them, and the tests compare these with tiles worked
 * out by hand.
 */
#include "platform/window/marked_tiles.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace brambleroo {
namespace {

// A 40 x 30 grid of 10-pixel tiles, the last column and row cut short, with tiles marked here and there.
MarkedTiles gridMarking(std::initializer_list<PixelRect> areas) {
    // 35 pixels need four columns, the last 5 wide, and 25 need three rows, the last 5 high.
    // Touching one pixel of a tile marks all of it.
    MarkedTiles tiles(35, 25, 10);
    for (const PixelRect& area : areas) tiles.markTouched(area);
    return tiles;
}

bool isInside(const Rect& rect, Point point) {
    // The right and bottom edges are left out, so a point on the border of two adjoining parts
    // counts for one of them and not for both.
    return point.x >= rect.x && point.x < rect.right() && point.y >= rect.y && point.y < rect.bottom();
}

TEST(MarkedTiles, WhatIsOutsideTheMarkedTilesIsCoveredOnceAndNoMore) {
    const MarkedTiles tiles = gridMarking({{12, 0, 1, 1}, {0, 15, 1, 1}, {31, 21, 1, 1}, {15, 15, 1, 1}});
    const auto isMarked = [](Point point) {
        for (const Rect tile :
             {Rect{10, 0, 10, 10}, Rect{0, 10, 10, 10}, Rect{30, 20, 5, 5}, Rect{10, 10, 10, 10}})
            if (isInside(tile, point)) return true;
        return false;
    };
    for (const Rect area : {Rect{0, 0, 35, 25}, Rect{2.5, 3.25, 20, 14.5}, Rect{-7.5, -4, 50, 40},
                            Rect{21, 1, 8, 8}, Rect{100, 100, 5, 5}, Rect{-20, 5, 10, 3}}) {
        const std::vector<Rect> parts = tiles.outsideMarked(area);
        // Area and tile edges fall on multiples of 0.25, so samples that start at 0.125 and step
        // by 0.25 never land on one. These fractions are exact in a double, and no rounding creeps
        // in along the way.
        for (double y = area.y + 0.125; y < area.bottom(); y += 0.25) {
            for (double x = area.x + 0.125; x < area.right(); x += 0.25) {
                const Point point{x, y};
                const auto covering =
                    std::ranges::count_if(parts, [&](const Rect& part) { return isInside(part, point); });
                ASSERT_EQ(covering, isMarked(point) ? 0 : 1)
                    << "at " << x << "," << y << " of the area at " << area.x << "," << area.y;
            }
        }
    }
}

TEST(MarkedTiles, AnUnmarkedStretchIsLeftInFewPieces) {
    const MarkedTiles tiles = gridMarking({{10, 10, 10, 10}});
    EXPECT_EQ(tiles.outsideMarked({0, 0, 35, 25}).size(), 4U) << "above, beside on either hand, below";
    EXPECT_EQ(tiles.outsideMarked({0, 0, 35, 10}).size(), 1U);
    EXPECT_EQ(tiles.outsideMarked({-100, -100, 50, 50}).size(), 1U) << "wholly beyond the grid";
}

std::vector<Rect> asRects(const std::vector<PixelRect>& areas) {
    std::vector<Rect> rects;
    for (const PixelRect& area : areas)
        rects.push_back({1.0 * area.x, 1.0 * area.y, 1.0 * area.width, 1.0 * area.height});
    return rects;
}

TEST(MarkedTiles, RunsOfMarkedTilesBecomeRectanglesHeldToTheWhole) {
    // Row 0 has columns 0 and 1 marked. Rows 1 and 2 have all four, from two areas each, and being
    // alike they join into one rectangle, which ends at 35 and 25 and not at 40 and 30.
    const MarkedTiles tiles = gridMarking({{0, 0, 20, 20}, {25, 15, 10, 10}, {0, 20, 20, 5}});
    EXPECT_EQ(asRects(tiles.marked()), (std::vector<Rect>{{0, 0, 20, 10}, {0, 10, 35, 15}}));
}

TEST(MarkedTiles, OnlyTilesWhollyInsideTheAreaAreAskedAbout) {
    MarkedTiles tiles(35, 25, 10);
    std::vector<Rect> asked;
    // The area runs from 5,5 to 35,25, so column 0 and row 0 are partly outside it. That leaves
    // columns 1 to 3 in rows 1 and 2, six tiles, and refusing those at x 20 splits the marks in
    // two.
    tiles.markEach({5, 5, 30, 20}, [&](const Rect& tile) {
        asked.push_back(tile);
        return tile.x != 20;
    });
    EXPECT_EQ(asked.size(), 6U);
    EXPECT_EQ(asRects(tiles.marked()), (std::vector<Rect>{{10, 10, 10, 15}, {30, 10, 5, 15}}))
        << "the last column and row cut short";
}

// A 24 x 16 picture of 8-pixel tiles, all of one pixel but for a few.
Picture pictureWith(Picture::Pixel everywhere, std::initializer_list<Point> others, Picture::Pixel other) {
    Picture picture(24, 16);
    std::ranges::fill(picture.editPixels(), everywhere);
    for (const Point place : others)
        picture.editPixels()[static_cast<std::size_t>(place.y * 24 + place.x)] = other;
    return picture;
}

TEST(MarkedTiles, TilesAreMarkedWithinAPixelOfWhatSmoothingCouldCarry) {
    constexpr Picture::Pixel opaque = 0xFF102030;
    constexpr Picture::Pixel faint = 0x01010101;
    // The pixel at 7,7 is the last of its tile, and one pixel further lies in the tiles to the
    // right, below and across the corner. The one at 12,4 is well inside its tile and reaches no
    // other.
    EXPECT_EQ(asRects(MarkedTiles::nearInk(pictureWith(0, {{7, 7}}, faint), 8).marked()),
              (std::vector<Rect>{{0, 0, 16, 16}}))
        << "a corner pixel reaches the three tiles beside it";
    EXPECT_EQ(asRects(MarkedTiles::nearInk(pictureWith(0, {{12, 4}}, faint), 8).marked()),
              (std::vector<Rect>{{8, 0, 8, 8}}));

    // The same faint pixel that counted as ink above counts as see-through here, as it is neither
    // empty nor opaque.
    const MarkedTiles seeThrough =
        MarkedTiles::nearSeeThrough(pictureWith(opaque, {{9, 3}, {23, 15}}, faint), 8);
    EXPECT_EQ(asRects(seeThrough.marked()), (std::vector<Rect>{{8, 0, 8, 8}, {16, 8, 8, 8}}));
    EXPECT_EQ(asRects(seeThrough.unmarked().marked()),
              (std::vector<Rect>{{0, 0, 8, 8}, {16, 0, 8, 8}, {0, 8, 16, 8}}))
        << "the tiles through which nothing shows";
}

TEST(MarkedTiles, BlocksLeaveOutRaggedEdgesAndStrayTiles) {
    // Two full rows, with a tile hanging below the first column and one alone in the corner.
    const MarkedTiles tiles = gridMarking({{0, 0, 35, 20}, {0, 20, 1, 1}, {34, 24, 1, 1}});
    // The two full rows hold 4 x 2 = 8 tiles. With 3 they stay and the two single tiles below them
    // go, with 1 everything stays, and with 9 nothing is left.
    EXPECT_EQ(asRects(tiles.blocks(3).marked()), (std::vector<Rect>{{0, 0, 35, 20}}));
    EXPECT_EQ(asRects(tiles.blocks(1).marked()), asRects(tiles.marked()));
    EXPECT_TRUE(tiles.blocks(9).marked().empty());
}

}  // namespace
}  // namespace brambleroo
