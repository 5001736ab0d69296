#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "platform/display/bitmap.h"
#include "platform/display/filled_rect.h"
#include "platform/window/window.h"
#include "support/picture_difference.h"

namespace brambleroo {
namespace {

constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t red = 0xFF0000;
constexpr std::uint32_t blue = 0x0000FF;
constexpr std::uint32_t white = 0xFFFFFF;

PicturePtr pictureOf(int width, std::initializer_list<Picture::Pixel> pixels) {
    auto picture = std::make_shared<Picture>(width, static_cast<int>(pixels.size()) / width);
    std::ranges::copy(pixels, picture->editPixels().begin());
    return picture;
}

// A window a quarter of the stage's size.
class Drawing : public testing::Test {
protected:
    std::uint32_t colorAt(int x, int y) { return window.capture(stage).pixel(x / 4, y / 4) & 0xFFFFFF; }

    Window window{"", {512, 384}, Window::Mode::offscreen};
    Stage stage{stageSize};
};

TEST_F(Drawing, LaterChildrenCoverEarlierOnesAndAlphaMultipliesDownTheTree) {
    FilledRect back(stage, {0, 0, 800, 800}, {blue});
    Node faded(stage);
    FilledRect front(faded, {800, 800, -400, -400}, {red});
    EXPECT_EQ(colorAt(200, 200), blue);
    EXPECT_EQ(colorAt(600, 600), red);

    faded.alpha = front.alpha = 0.5;
    EXPECT_EQ(colorAt(600, 600), 0x4000BFU);
    faded.visible = false;
    EXPECT_EQ(colorAt(600, 600), blue);
}

TEST_F(Drawing, PicturesAreScaledMirroredAndTurned) {
    Bitmap bitmap(stage, pictureOf(2, {0xFF000000 | red, 0xFF000000 | blue}));
    bitmap.smoothing = false;
    bitmap.moveTo({1000, 600});
    bitmap.setScale(200);
    EXPECT_EQ(colorAt(1180, 700), red);
    EXPECT_EQ(colorAt(1220, 700), blue);

    bitmap.scaleX = -200;
    EXPECT_EQ(colorAt(700, 700), blue);

    bitmap.scaleX = 200;
    bitmap.rotation = 90;
    EXPECT_EQ(colorAt(900, 900), blue);
}

TEST_F(Drawing, SmoothingLeavesNoDarkFringe) {
    FilledRect paper(stage, {0, 0, 2048, 1536}, {white});
    Bitmap bitmap(stage, pictureOf(2, {0xFFFFFFFF, 0}));
    bitmap.setScale(400);
    EXPECT_EQ(colorAt(400, 200), white);
}

// Transparent stretches of a picture are left undrawn, but not where smoothing fades into them.
TEST_F(Drawing, SmoothingFadesOutEvenWhereAPictureIsEmpty) {
    const auto picture = std::make_shared<Picture>(64, 1);
    picture->editPixels()[32] = 0xFFFFFFFF;
    Bitmap bitmap(stage, picture);
    bitmap.setScale(20);
    EXPECT_NE(colorAt(20 * 31.75, 10), black);
    EXPECT_EQ(colorAt(20 * 32.5, 10), white);
}

TEST_F(Drawing, AnEditedPictureIsDrawnAfresh) {
    const auto canvas = std::make_shared<Picture>(1, 1);
    Bitmap bitmap(stage, canvas);
    bitmap.setScale(400);
    EXPECT_EQ(colorAt(200, 200), black);
    canvas->editPixels()[0] = 0xFF000000 | red;
    EXPECT_EQ(colorAt(200, 200), red);
}

TEST_F(Drawing, AWindowIsDrawnAgainOnlyWhenWhatItShowsWouldChange) {
    FilledRect rect(stage, {0, 0, 800, 800}, {blue});
    EXPECT_TRUE(window.show(stage)) << "the first frame";
    EXPECT_FALSE(window.show(stage));
    rect.alpha = 0.5;
    EXPECT_TRUE(window.show(stage));
    EXPECT_FALSE(window.show(stage));

    window.forgetShown();
    EXPECT_TRUE(window.show(stage)) << "what the desktop lost";
    EXPECT_EQ(colorAt(200, 200), 0x000080U);
    EXPECT_TRUE(window.show(stage)) << "after a capture, which is not shown";
    SDL_SetWindowSize(SDL_RenderGetWindow(window.renderer()), 256, 192);
    EXPECT_TRUE(window.show(stage)) << "in a resized window";
    EXPECT_FALSE(window.show(stage));
}

TEST_F(Drawing, AMaskCutsItsNodeToARoundedRectangle) {
    FilledRect back(stage, {0, 0, 2048, 1536}, {blue});
    FilledRect masked(stage, {0, 0, 2048, 1536}, {red});
    masked.mask = RoundedRect{{400, 400, 800, 600}, 400};
    FilledRect after(stage, {0, 0, 100, 100}, {white});

    EXPECT_EQ(colorAt(800, 410), red);
    EXPECT_EQ(colorAt(800, 390), blue);
    EXPECT_EQ(colorAt(420, 420), blue);
    EXPECT_EQ(colorAt(1180, 980), blue);
    EXPECT_EQ(colorAt(1120, 920), red);
    EXPECT_EQ(colorAt(50, 50), white);
}

// Two red squares that overlap in the middle, over blue, under a half-faded layer.
struct OverlappingPictures {
    explicit OverlappingPictures(Node& parent) : layer(parent) {
        layer.alpha = 0.5;
        for (const double x : {400, 1000}) {
            Bitmap& square = squares.emplace_back(layer, pictureOf(1, {0xFF000000 | red}));
            square.smoothing = false;
            square.moveTo({x, 400});
            square.setScale(800);
        }
    }

    Node layer;
    std::deque<Bitmap> squares;
};

TEST_F(Drawing, ALayerThatFadesAsOneShowsNoSeamWhereItsPicturesOverlap) {
    FilledRect back(stage, {0, 0, 2048, 1536}, {blue});
    OverlappingPictures pictures(stage);
    const auto overlapMatchesTheRest = [&] { return colorAt(1100, 800) == colorAt(700, 800); };
    EXPECT_FALSE(overlapMatchesTheRest());

    pictures.layer.fadesAsOne = true;
    EXPECT_TRUE(overlapMatchesTheRest());
    EXPECT_EQ(colorAt(1500, 800), colorAt(700, 800));
    EXPECT_NE(colorAt(700, 800), blue);
    EXPECT_NE(colorAt(700, 800), red);
    EXPECT_EQ(colorAt(200, 200), blue);
}

TEST_F(Drawing, FadedAsOneInsideAnotherEachAlphaCountsOnce) {
    FilledRect back(stage, {0, 0, 2048, 1536}, {blue});
    Node outer(stage);
    outer.fadesAsOne = true;
    outer.alpha = 0.5;
    OverlappingPictures pictures(outer);
    pictures.layer.fadesAsOne = true;
    FilledRect after(stage, {0, 0, 100, 100}, {white});

    EXPECT_EQ(colorAt(1100, 800), colorAt(700, 800));
    EXPECT_EQ(colorAt(700, 800), 0x4000BFU);
    EXPECT_EQ(colorAt(50, 50), white);

    outer.alpha = 1;
    const std::uint32_t halfRed = colorAt(700, 800);
    outer.alpha = 0.5;
    pictures.layer.alpha = 1;
    EXPECT_EQ(colorAt(700, 800), halfRed);
    EXPECT_EQ(colorAt(1100, 800), halfRed);
}

// Half-faded overlapping squares, and a smoothed picture that is half see-through, over blue.
TEST_F(Drawing, AKeptNodeLooksAsIfDrawnDirectlyWhereverItMovesByWholePixels) {
    FilledRect back(stage, {0, 0, 2048, 1536}, {blue});
    OverlappingPictures pictures(stage);
    Bitmap soft(pictures.layer, pictureOf(2, {0xFFFFFFFF, 0x80008000}));
    soft.moveTo({300, 1000});
    soft.setScale(300);
    Node& layer = pictures.layer;
    layer.fadesAsOne = true;

    for (const double y : {0.0, 8.0, -12.0}) {  // four units to a pixel
        layer.y = y;
        layer.keptWhileItMoves = false;
        const Picture direct = window.capture(stage);
        layer.keptWhileItMoves = true;
        window.capture(stage);  // the next frame leaves out what the kept drawing covered in this one
        const Picture kept = window.capture(stage);
        EXPECT_LE(worstDifference(direct, kept), 1) << "at y " << y;
    }
}

// A kept node that holds a half-faded group and a mask, each a fraction of a pixel off, over blue. Kept, the
// node is laid down at the whole pixel that its own motion rounds to, and must look there as if drawn
// directly, the group and the mask drawn aside inside it.
TEST_F(Drawing, GroupsAndMasksInsideAKeptNodeLookAsIfDrawnDirectly) {
    FilledRect back(stage, {0, 0, 2048, 1536}, {blue});
    Node holder(stage);
    OverlappingPictures pictures(holder);
    pictures.layer.fadesAsOne = true;
    pictures.layer.x = 2;  // half a pixel
    Node masked(holder);
    masked.mask = RoundedRect{{100, 1100, 1800, 300}, 100};
    masked.y = 1;
    FilledRect inTheMask(masked, {0, 1000, 2048, 536}, {white});

    // Where the kept node is asked to be, and the whole pixel, in units, at which it is laid down.
    for (const auto& [asked, laidDown] :
         {std::pair{0.0, 0.0}, {8.0, 8.0}, {-12.0, -12.0}, {5.0, 4.0}, {-7.0, -8.0}}) {
        holder.keptWhileItMoves = false;
        holder.y = laidDown;
        const Picture direct = window.capture(stage);
        holder.keptWhileItMoves = true;
        holder.y = asked;
        window.capture(stage);  // the next frame leaves out what the kept drawing covered in this one
        const Picture kept = window.capture(stage);
        EXPECT_LE(worstDifference(direct, kept), 1) << "asked at y " << asked;
    }
}

TEST_F(Drawing, AKeptNodeIsDrawnAgainWhenWhatItHoldsChanges) {
    Node kept(stage);
    kept.keptWhileItMoves = true;
    const auto canvas = std::make_shared<Picture>(1, 1);
    Bitmap bitmap(kept, canvas);
    bitmap.smoothing = false;
    bitmap.setScale(400);
    EXPECT_EQ(colorAt(200, 200), black);

    canvas->editPixels()[0] = 0xFF000000 | red;
    EXPECT_EQ(colorAt(200, 200), red) << "an edited picture";
    bitmap.x = 800;
    EXPECT_EQ(colorAt(200, 200), black) << "a child that moved";
    EXPECT_EQ(colorAt(1000, 200), red);
    kept.y = 801;
    EXPECT_EQ(colorAt(1000, 200), black) << "the node itself, by pixels and a quarter";
    EXPECT_EQ(colorAt(1000, 1000), red);
}

// What an opaque kept drawing covers is left out beneath it, so it must show again in the very frame in which
// the drawing stops covering it.
TEST_F(Drawing, WhatAKeptNodeCoveredShowsAgainAsSoonAsItNoLongerDoes) {
    FilledRect back(stage, {0, 0, 2048, 1536}, {blue});
    Node kept(stage);
    kept.keptWhileItMoves = true;
    const auto canvas = std::make_shared<Picture>(1, 1);
    canvas->editPixels()[0] = 0xFF000000 | red;
    Bitmap bitmap(kept, canvas);
    bitmap.smoothing = false;
    bitmap.setScale(800);
    const auto cover = [&] {
        kept.y = 0;
        kept.visible = true;
        kept.alpha = bitmap.alpha = 1;
        canvas->editPixels()[0] = 0xFF000000 | red;
        for (int frame = 0; frame < 2; ++frame) ASSERT_EQ(colorAt(400, 400), red);
    };

    cover();
    canvas->editPixels()[0] = 0;
    EXPECT_EQ(colorAt(400, 400), blue) << "a picture it holds, made see-through";
    cover();
    kept.y = 1000;
    EXPECT_EQ(colorAt(400, 400), blue) << "moved away";
    cover();
    kept.visible = false;
    EXPECT_EQ(colorAt(400, 400), blue) << "hidden";
    cover();
    kept.alpha = 0.5;
    EXPECT_EQ(colorAt(400, 400), 0x80007FU) << "faded";
    cover();
    bitmap.alpha = 0.5;
    EXPECT_EQ(colorAt(400, 400), 0x80007FU) << "a picture it holds, faded";
}

// Cut around what a kept drawing covers, a picture that reaches past the window's edge must still be drawn
// whole, however its pieces map back into it.
TEST_F(Drawing, APictureCutAroundWhatAKeptNodeCoversShowsWhole) {
    auto ground = std::make_shared<Picture>(600, 465);
    std::ranges::fill(ground->editPixels(), 0xFF000000 | blue);
    Bitmap back(stage, ground);
    back.moveTo({-1940, -8.4});
    back.setScale(6.25);
    Node kept(stage);
    kept.keptWhileItMoves = true;
    FilledRect cover(kept, {1000, 1000, 600, 400}, {red});
    Bitmap coverPicture(kept, pictureOf(1, {0xFF000000 | red}));
    coverPicture.smoothing = false;
    coverPicture.moveTo({1000, 1000});
    coverPicture.setScale(400);

    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(colorAt(800, 800), blue) << "frame " << frame;
        EXPECT_EQ(colorAt(1200, 1200), red) << "frame " << frame;
    }
}

// Moved by a few whole pixels, a kept drawing is laid down again as it was drawn, out to the window's edges.
TEST_F(Drawing, AKeptNodeMovedByWholePixelsShowsAsIfDrawnThere) {
    FilledRect back(stage, {0, 0, 2048, 1536}, {blue});
    Node kept(stage);
    kept.keptWhileItMoves = true;
    FilledRect reachingPastTheEdges(kept, {-100, -100, 600, 1800}, {red});
    EXPECT_EQ(colorAt(200, 200), red);
    for (const double y : {8.0, -12.0, 24.0}) {  // four units to a pixel
        kept.y = y;
        EXPECT_EQ(colorAt(2, 2), red) << "at y " << y;
        EXPECT_EQ(colorAt(2, 1534), red) << "at y " << y;
        EXPECT_EQ(colorAt(494, 800), red) << "at y " << y;
        EXPECT_EQ(colorAt(506, 800), blue) << "at y " << y;
    }
    kept.y = 400;
    EXPECT_EQ(colorAt(2, 2), blue) << "moved too far to be laid down as it was drawn";
}

// Between two pixels, a kept drawing takes one of them wholly rather than being smeared over both.
TEST_F(Drawing, AKeptNodeIsLaidDownOnWholePixels) {
    FilledRect back(stage, {0, 0, 2048, 1536}, {blue});
    Node kept(stage);
    kept.keptWhileItMoves = true;
    FilledRect line(kept, {0, 400, 400, 4}, {red});  // a pixel high
    for (const double y : {2.0, 6.0, -2.0}) {        // half a pixel off
        kept.y = y;
        const std::uint32_t above = colorAt(200, static_cast<int>(398 + y));
        const std::uint32_t below = colorAt(200, static_cast<int>(402 + y));
        EXPECT_TRUE((above == red && below == blue) || (above == blue && below == red))
            << "at y " << y << ": " << std::hex << above << " over " << below;
    }
}

TEST(StageFit, ShowsMoreUpToSixteenByNineAndBlackBarsBeyond) {
    EXPECT_EQ(Stage({600, 800}).shownArea(), (Rect{0, 0, 2048, 1536}));

    Stage stage({640, 180});
    EXPECT_NEAR(stage.shownArea().x, -341.33, 0.01);
    FilledRect everywhere(stage, {-9000, -9000, 18000, 18000}, {red});
    const Picture shot = Window("", {640, 180}, Window::Mode::offscreen).capture(stage);
    for (const int x : {159, 480}) EXPECT_EQ(shot.pixel(x, 90) & 0xFFFFFF, black);
    for (const int x : {160, 479}) EXPECT_EQ(shot.pixel(x, 90) & 0xFFFFFF, red);
}

TEST(PictureCopy, LeavesOutWhatLiesOutsideEitherPicture) {
    const PicturePtr source = pictureOf(2, {1, 2, 3, 4});
    Picture target(2, 2);
    target.copy(*source, {-1, 1, 2'000'000'000, 2'000'000'000}, -2, 1);
    EXPECT_TRUE(std::ranges::equal(target.pixels(), std::array{0U, 0U, 4U, 0U}));
}

}  // namespace
}  // namespace brambleroo
