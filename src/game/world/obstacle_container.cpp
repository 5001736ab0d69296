/*
 * Turns a slot into whichever obstacle it is given: it builds the picture or breakable block, then
 * derives the slot's kind, position and hit boxes from the size of what it built. place activates
 * first and sets x second, since the offset belongs to the new obstacle. smash starts the break if
 * the slot holds a block, and moves the boxes away; the next activate puts them back.
 */
#include "game/world/obstacle_container.h"

#include <cmath>

namespace brambleroo {
namespace {

constexpr double waitingX = -1000;
constexpr double smashedBoxY = -700;

// Places in the drawing order of the layer that the slots share with the ground pieces.
constexpr std::size_t behindGround = 0;  // so that falling pieces vanish into it
// Six ground pieces and four slots make ten places, of which 9 is the last, so this depends on
// both counts.
constexpr std::size_t beforeGround = 9;

}  // namespace

ObstacleContainer::ObstacleContainer(Node& parent, Vandrix& vx, Obstacle obstacle) : Node(parent), vx_(vx) {
    hitBox.visible = hitBox2.visible = visible = false;
    activate(obstacle);
    x = waitingX;
}

void ObstacleContainer::place(Obstacle obstacle, const GroundPiece& piece) {
    needNewObstacle = false;
    visible = true;
    activate(obstacle);
    x = piece.xToCenter(*this) + xOffset_;
}

void ObstacleContainer::smash() {
    if (SmashObstacle* block = breakable()) block->activate();
    removeHitBox();
}

ObstacleContainer::Fit ObstacleContainer::fitOf(Obstacle obstacle, Size content) {
    const auto [w, h] = content;
    const Rect exitMarker{w - 200, 400, 50, h};
    switch (obstacle) {
        // At 650 by 400 the box is 100 wide and runs from y 250 down to the lower edge at 400.
        case Obstacle::jumpBlock: return {Kind::jumpBlock, {0, 432}, {50, 250, w / 2 - 225, h - 250}};
        case Obstacle::bigBreakable: return {Kind::bigBreakable, {0, 160}, {0, 0, w / 3, h}};
        case Obstacle::tallDig: return {Kind::digObstacle, {0, 0}, {0, 400, w / 10, h - 800}, exitMarker};
        case Obstacle::smallBreakable:
            // The block's origin is the middle of its first piece, not a corner, hence the halves:
            // with h at 500 the box runs from y 50 to 250.
            return {Kind::smallBreakable, {w / 2, 403 + h / 2}, {100 - w / 2, 300 - h / 2, w / 4, h - 300}};
        case Obstacle::lowDig:  // its box has a negative height: it reaches up from the middle
            return {Kind::digObstacle, {0, 467}, {0, h / 2, w / 10, h - 600}, exitMarker};
    }
    return {};
}

void ObstacleContainer::activate(Obstacle obstacle) {
    // Has to come first: breakable and the sizes below read the new clip.
    dummyClip_ = build(obstacle);
    parent()->addChildAt(*this, breakable() ? behindGround : beforeGround);

    const Fit fit = fitOf(obstacle, {dummyClip_->width(), dummyClip_->height()});
    iType_ = fit.iType;
    xOffset_ = static_cast<int>(fit.offset.x);
    y = std::trunc(fit.offset.y);
    hitBox.rect = fit.hitRect;
    hitBox2.rect = fit.hitRect2;
    // Undoes an earlier smash, which smashed tells by hitBox.y.
    hitBox.y = hitBox2.y = 0;
}

std::unique_ptr<Node> ObstacleContainer::build(Obstacle obstacle) {
    switch (obstacle) {
        case Obstacle::jumpBlock: return std::make_unique<Vx_graphic>(*this, vx_, "gpObstacleJump");
        case Obstacle::bigBreakable: return std::make_unique<SmashObstacleBig>(*this, vx_);
        case Obstacle::tallDig: return std::make_unique<Vx_graphic>(*this, vx_, "gpObstacleDig1");
        case Obstacle::smallBreakable: return std::make_unique<SmashObstacleSmall>(*this, vx_);
        case Obstacle::lowDig: return std::make_unique<Vx_graphic>(*this, vx_, "gpObstacleDig2");
    }
    // activate dereferences the result, so a new Obstacle needs a case here as well as in fitOf.
    return nullptr;
}

void ObstacleContainer::removeHitBox() {
    hitBox.y = hitBox2.y = smashedBoxY;
}

}  // namespace brambleroo
