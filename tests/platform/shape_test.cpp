/*
 * Checks shapes by their pixels and the cached picture behind them by its count of paintings. The
 * shape tests capture a stage in an offscreen window and compare colours at chosen points. The
 * raster tests need no window: the fixture is itself the painter, so it sets the scale, quality
 * and visible part that the raster asks for, and records what comes back.
 */
#include "platform/display/shape.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/window/window.h"

namespace brambleroo {
namespace {

constexpr Color red{0xFF0000};
constexpr Color cyan{0x00FCFF};
constexpr Color blue{0x0000FF};

// Drops the top eight bits, so that a pixel can be compared with a plain rgb value.
std::uint32_t colorAt(const Picture& screen, int x, int y) {
    return screen.pixel(x, y) & 0xFFFFFF;
}

TEST(Shape, StraightEdgesAreCrispInAnyWindow) {
    Stage stage(stageSize);
    Shape panel(stage, {{0.3, 0.6, 1444, 900}, 80}, red, {7, cyan});
    panel.moveTo({101.7, 303.2});
    for (const WindowSize size : {WindowSize{333, 250}, WindowSize{1280, 720}, WindowSize{1707, 1281}}) {
        const Picture screen = Window("", size, Window::Mode::offscreen).capture(stage);
        std::set<std::uint32_t> colors;
        // The middle row and column cross the panel's straight sides, clear of its rounded
        // corners. An edge blended with its neighbour would add a fourth colour to the set.
        for (int x = 0; x < size.width; ++x) colors.insert(colorAt(screen, x, size.height / 2));
        for (int y = 0; y < size.height; ++y) colors.insert(colorAt(screen, size.width / 2, y));
        EXPECT_EQ(colors, (std::set{0U, red.rgb, cyan.rgb})) << size.width;
    }
}

TEST(Shape, AGradientKeepsItsLastColourBelowItsSpanAndCornersAreCutAway) {
    Window window("", {512, 384}, Window::Mode::offscreen);
    Stage stage(stageSize);
    // The negative size reaches back from (800, 1200), so the card covers 0 to 800 across and 0 to
    // 1200 down. A pixel is 4 units here: row 50 is 200 units down, halfway through the gradient's
    // 400, and row 101 is just past its end.
    Shape card(stage, {{800, 1200, -800, -1200}, 200}, Gradient{red, blue, 400});
    const Picture screen = window.capture(stage);
    EXPECT_GT(colorAt(screen, 100, 0) >> 16, 250U);
    EXPECT_NEAR(colorAt(screen, 100, 50) >> 16, 127, 3);
    EXPECT_EQ(colorAt(screen, 100, 101), blue.rgb);
    EXPECT_EQ(colorAt(screen, 3, 296), 0U);

    // Half of the outline lies inside the edge: 20 units, or 5 pixels, so row 2 is within it.
    card.setOutline({40, cyan});
    EXPECT_EQ(colorAt(window.capture(stage), 100, 2), cyan.rgb);
}

// Far taller than a picture may be, as a card of a thousand entries is: wherever it shows, it is drawn as
// crisp as a small one, in the colours of its gradient.
TEST(Shape, ATallShapeIsCrispAndKeepsItsGradientAllTheWayDown) {
    Window window("", {512, 384}, Window::Mode::offscreen);
    Stage stage(stageSize);
    Shape card(stage, {{0, 0, 1000, 80'000}, 200}, Gradient{red, blue, 400});
    const auto colorsAcross = [&](const Picture& screen, int y) {
        std::set<std::uint32_t> colors;
        for (int x = 0; x < 512; ++x) colors.insert(colorAt(screen, x, y));
        return colors;
    };
    // 700 units down is pixel row 175, so row 176 lies just inside the top edge.
    card.moveTo({500.3, 700});
    EXPECT_GT(colorAt(window.capture(stage), 200, 176) >> 16, 250U) << "its top";

    card.moveTo({500.3, -40'000});
    EXPECT_EQ(colorsAcross(window.capture(stage), 192), (std::set{0U, blue.rgb}));

    // The bottom edge falls at 1500 units, pixel row 375. Row 300 is 300 units above it, clear of
    // the 200-unit corners; row 374 is the last one inside, where column 126 is in a corner and
    // column 200 is not.
    card.moveTo({500.3, 1500 - 80'000});
    const Picture bottom = window.capture(stage);
    EXPECT_EQ(colorsAcross(bottom, 300), (std::set{0U, blue.rgb}));
    EXPECT_EQ(colorAt(bottom, 126, 374), 0U) << "a corner, cut away";
    EXPECT_EQ(colorAt(bottom, 200, 374), blue.rgb);
}

TEST(Shape, ItsOutlineCountsInItsSizeAndItsPresses) {
    Node root;
    Shape disc(root, circle({57, 57}, 57), red, {6, cyan});
    // The outline straddles the edge, so its 6 units add 3 on each side: 114 becomes 120.
    EXPECT_EQ(disc.bounds(), (Rect{-3, -3, 120, 120}));
    EXPECT_EQ(root.nodeAt({-2, 57}), &disc);
    // Inside the bounds but about 74 units from the centre, beyond the 60 that the disc and its
    // outline reach.
    EXPECT_EQ(root.nodeAt({5, 5}), nullptr);
}

class Rastering : public testing::Test, protected Painter {
protected:
    void draw(double x, double scale, const Rect& area = {0, 0, 300, 90}) {
        const Matrix toPixels{scale * windowScale, 0, 0, scale * windowScale, x, 0};
        raster.draw(*this, {toPixels}, area, [this](const Canvas&) { ++paints; });
    }

    double pixelsPerUnit() const override { return windowScale; }
    Quality quality() const override { return level; }
    std::optional<Rect> window() const override { return shown; }
    void drawPicture(const Picture& picture, const Placement& placement, bool) override {
        EXPECT_TRUE(Picture::isSaneSize(picture.width(), picture.height()));
        drawnAt = placement.toPixels;
    }
    void fillRect(const Rect&, Color, const Placement&) override {}
    void beginMask(const RoundedRect&, const Placement&) override {}
    void endMask() override {}

    Raster raster;
    std::optional<Rect> shown;  // of the window's pixels
    double windowScale = 0.47;
    Quality level = Quality::high;
    int paints = 0;
    Matrix drawnAt;
};

TEST_F(Rastering, GrowingSlidingAndPressingPaintOnce) {
    for (const double scale : {0.1, 0.6, 0.9, 1.0, 1.0}) draw(0, scale);
    for (const double x : {0.3, 17.6, 90.1}) draw(x, 1);
    for (const double scale : {0.8, 0.5, 0.8, 1.0, 1.0}) draw(90.1, scale);
    EXPECT_EQ(paints, 1);
    // The picture is already painted at the window's scale, so it goes to the window pixel for
    // pixel, and at a whole pixel although x was 90.1.
    EXPECT_EQ(drawnAt.a, 1);
    EXPECT_EQ(drawnAt.tx, static_cast<int>(drawnAt.tx));
}

TEST_F(Rastering, ANewWindowANewQualityAndALastingScaleEachPaintAgain) {
    draw(0, 1);
    windowScale = 1.4;
    draw(0, 1);
    EXPECT_EQ(paints, 2);
    level = Quality::best;
    draw(0, 1);
    EXPECT_EQ(paints, 3);
    // A scale that holds for several frames is worth one new painting, unlike the passing ones in
    // the test above.
    for (int frame = 0; frame < 5; ++frame) draw(0, 0.75);
    EXPECT_EQ(paints, 4);
    EXPECT_EQ(drawnAt.a, 1);
}

TEST_F(Rastering, OfAnAreaTooLargeWhatShowsIsPaintedAsFineAsTheWindowAndOnlyWhenAnotherPartComesToShow) {
    shown = Rect{0, 0, 1280, 720};
    const auto drawAt = [&](double top) {
        const Matrix toPixels{windowScale, 0, 0, windowScale, 0, -top * windowScale};
        // At 0.47 pixels a unit the area is about 34,700 pixels tall, while the window shows some
        // 1,530 units of it. Tops 0 to 700 share one painting, 40,000 and 40,100 the second, and
        // 72,500 needs a third.
        raster.draw(*this, {toPixels}, {0, 0, 1434, 73'841}, [this](const Canvas&) { ++paints; });
    };
    for (const double top : {0, 300, 700}) drawAt(top);
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(drawnAt.a, 1);
    for (const double top : {40'000, 40'100, 72'500}) drawAt(top);
    EXPECT_EQ(paints, 3);
    EXPECT_EQ(drawnAt.a, 1);
}

TEST_F(Rastering, AbsurdSizesStayWithinAPicture) {
    for (const Rect area :
         {Rect{0, 0, 1434, 2e9}, Rect{-1e7, -1e7, 2e7, 2e7}, Rect{0, 0, 10, 1e308 * 10}, Rect{}}) {
        // Each area starts without a picture, so the count cannot be lowered by reuse of the one
        // before.
        raster.invalidate();
        draw(0, 1, area);
    }
    EXPECT_EQ(paints, 2);
}

}  // namespace
}  // namespace brambleroo
