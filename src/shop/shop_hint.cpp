/*
 * Sets up a board and one animated arrow for each column, then moves all the arrows along one sine
 * wave, a step for each call of arrowUpdate(). removeArrows() hides them, but the count of steps
 * may go on.
 */
#include "shop/shop_hint.h"

#include <cmath>
#include <numbers>

#include "engine/vandrix.h"

namespace brambleroo {
namespace {

constexpr Point boardCorner{60, 240};
constexpr std::array<double, animalCount> arrowLeftEdges{144, 644, 1144, 1644};
constexpr double arrowTop = 720;  // the bob takes over in the very frame of the build

// The arrows move between 735.5 and 775.5.
constexpr double bobCenter = 755.5;
constexpr double bobReach = 20;
constexpr double framesPerBob = 0.8 * frameRate;

}  // namespace

ShopHint::ShopHint(Node& boardLayer, Node& arrowLayer, Vandrix& vx)
    : omPickText_(boardLayer, vx, "omPickText", "omPickText"),
      omArrows_(makeArray<animalCount>(
          [&](std::size_t) { return Vx_animSprite(arrowLayer, vx, vx.animSprite("omChooseArrow")); })) {
    omPickText_.moveTo(boardCorner);
    for (int index = 0; index < animalCount; ++index) {
        Vx_animSprite& arrow = omArrows_[index];
        arrow.name = "omArrow" + std::to_string(index + 1);
        // Adding the anchor puts the picture's left and top edges, not its anchor, on the listed
        // numbers.
        arrow.moveTo({arrowLeftEdges[index] + arrow.anchor().x, arrowTop + arrow.anchor().y});
        arrow.playAnim();
    }
}

void ShopHint::arrowUpdate() {
    // At step 0 the sine is 0 and y is 755.5; a quarter of a bob later y is 775.5.
    const double y = bobCenter + bobReach * std::sin(2 * std::numbers::pi * floatCycle_ / framesPerBob);
    for (Vx_animSprite& arrow : omArrows_) arrow.y = y;
    ++floatCycle_;
}

void ShopHint::removeArrows() {
    omPickText_.visible = false;
    for (Vx_animSprite& arrow : omArrows_) {
        arrow.stopAnim();
        arrow.visible = false;
    }
}

}  // namespace brambleroo
