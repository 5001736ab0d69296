/*
 * Measures what moves by itself in the shop: the drifting layers of scenery and the bobbing
 * arrows. Positions are read from the nodes after a known number of frames.
 */
#include <algorithm>

#include "playtest/showing.h"
#include "shop/shop_fixture.h"

namespace brambleroo {
namespace {

class ShopMotionTest : public ShopTest {
protected:
    // Whether the showing pieces of a layer reach from edge to edge of the screen without a gap.
    bool spansTheScreen(std::string_view layer) const {
        std::vector<Rect> pieces;
        for (const Node* node : showingNodes(driver.platform.stage)) {
            if (node->name.starts_with(layer)) pieces.push_back(node->stageBounds());
        }
        // Sorted by left edge, the pieces are walked while each starts where the last one ended.
        // On a screen from 0 to 1000, pieces at 0 to 600 and 600 to 1200 pass; if the second began
        // at 601, the walk would stop at 600.
        std::ranges::sort(pieces, {}, &Rect::x);
        const Rect& screen = driver.platform.stage.shownArea();
        double reached = screen.x;
        for (const Rect& piece : pieces) {
            if (piece.x < reached + 0.01) reached = piece.right();
        }
        return reached >= screen.right();
    }
};

TEST_F(ShopMotionTest, EachLayerDriftsAtItsOwnSpeed) {
    enter();
    for (const auto& [name, speed] :
         {std::pair{"omForeground2", 900}, {"omMidground1", 150}, {"omBackground1", 75}}) {
        const Node& piece = control(name);
        const double before = piece.x;
        driver.frames(frameRate);
        // One second of frames passes, so the distance moved left equals the speed per second.
        EXPECT_NEAR(before - piece.x, speed, 1e-6) << name;
    }
}

TEST_F(ShopMotionTest, SkyAndGroundStayWholeThroughAFullTurnOfTheSlowest) {
    enter();
    // In 120 seconds the background, at 75 a second, drifts 9000 units.
    for (int frame = 0; frame < 120 * frameRate; ++frame, driver.frames(1)) {
        ASSERT_TRUE(spansTheScreen("omBackground") && spansTheScreen("omForeground")) << "frame " << frame;
    }
}

TEST_F(ShopMotionTest, TheArrowsBobFromTheFrameOfTheBuild) {
    // Not enter(), which would settle and miss the first frame with the arrows.
    root.loadingScreen.activate(LoadState::menus, LoadState::optionsmenu);
    while (!shows("omArrow3")) driver.frames(1);
    // Read every 6 frames: 20 down, back, 20 up and back, one bob in 24 frames.
    for (const double y : {755.5, 775.5, 755.5, 735.5, 755.5}) {
        EXPECT_NEAR(control("omArrow3").y, y, 1e-6);
        driver.frames(6);
    }
}

}  // namespace
}  // namespace brambleroo
