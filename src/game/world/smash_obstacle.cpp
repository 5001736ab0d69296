/*
 * Builds a block from tables of pieces and spirals and, once activated, runs its break frame by
 * frame. The first spiral plays at once; idle then moves the pieces, hides those that have sunk
 * past their line and starts the other spirals when the frame count reaches their cycle. When no
 * piece is visible, the process takes itself off the list. Nothing here resets the speeds or the
 * count, so another break takes a new object.
 */
#include "game/world/smash_obstacle.h"

#include <algorithm>

#include "engine/vandrix.h"
#include "game/rules/motion.h"
#include "game/world/ground.h"

namespace brambleroo {
namespace {

constexpr double dy = 5;  // the vertical pull

// clang-format off
constexpr SmashObstacle::PiecePlan bigPieces[] = {
    {"gpObstacleSmashBig1", {  0,   0}, {10, 19}, { 1,  2}, 30, baselevel - 100},
    {"gpObstacleSmashBig2", {155, 156}, {10, 19}, {10, 29}, 90, baselevel - 100},
    {"gpObstacleSmashBig3", {  0, 519}, {10, 29}, {10, 29}, 90, baselevel - 100},
    {"gpObstacleSmashBig4", {184, 375}, {10, 29}, {10, 29}, 90, baselevel - 100},
    {"gpObstacleSmashBig5", {267, 544}, {10, 29}, {10, 29}, 90, baselevel - 100},
    {"gpObstacleSmashBig6", {352, 576}, {10, 39}, {10, 29}, 90, baselevel - 100},
    {"gpObstacleSmashBig7", { 20, 600}, {10, 39}, {10, 29}, 90, baselevel - 100},
};
// The first entry's cycle is not read, as activate plays that spiral. The others have to come up
// while the break still runs, or they are never reached.
constexpr SmashObstacle::SpiralPlan bigSpirals[] = {
    {{232, 228}, 200, 1, 1,     0},
    {{232, 228}, 200, 1, 1,     8},
    {{232, 328},   0, 2, 0.75, 10},
};

constexpr SmashObstacle::PiecePlan smallPieces[] = {
    {"gpObstacleSmashSmall1", {  0,   0}, {10, 39}, { 1,  2}, 30, baselevel / 2.0},
    {"gpObstacleSmashSmall2", { 18, 181}, {10, 39}, {10, 29}, 90, baselevel / 2.0},
    {"gpObstacleSmashSmall3", {-66, 257}, {10, 49}, {10, 29}, 90, baselevel},
    {"gpObstacleSmashSmall4", {170, 301}, {10, 49}, {10, 29}, 90, baselevel},
    {"gpObstacleSmashSmall5", {-45, 340}, {10, 49}, {10, 29}, 90, baselevel},
};
constexpr SmashObstacle::SpiralPlan smallSpirals[] = {
    {{ 0, 0}, 0, 0.75, 1,    0},
    {{50, 0}, 0, 1.25, 0.75, 8},
};
// clang-format on

int within(Random& random, SmashObstacle::Range range) {
    // Both ends are included: {10, 19} gives 10 plus 0 to 9.
    return range.least + random.below(range.most - range.least + 1);
}

}  // namespace

SmashObstacleBig::SmashObstacleBig(Node& parent, Vandrix& vx)
    : SmashObstacle(parent, vx, bigPieces, bigSpirals) {}

SmashObstacleSmall::SmashObstacleSmall(Node& parent, Vandrix& vx)
    : SmashObstacle(parent, vx, smallPieces, smallSpirals) {
    centerOnFirstPiece();
}

SmashObstacle::SmashObstacle(Node& parent, Vandrix& vx, std::span<const PiecePlan> pieces,
                             std::span<const SpiralPlan> spirals)
    : Node(parent), processes_(vx) {
    // Pieces and spirals keep references to their plans, so the tables must outlive the block.
    for (const PiecePlan& plan : pieces) obstaclePieces_.emplace_back(*this, vx, plan);
    for (const SpiralPlan& plan : spirals) spirals_.emplace_back(*this, vx, plan);
}

void SmashObstacle::centerOnFirstPiece() {
    // Copied before the loop, which moves the first piece too. With the middle at {100, 150}, a
    // piece at {18, 181} goes to {-82, 31}.
    const Point middle = obstaclePieces_.front().bounds().center();
    for (Piece& piece : obstaclePieces_) piece.moveTo({piece.x - middle.x, piece.y - middle.y});
}

void SmashObstacle::activate() {
    processes_.addProcess(*this);
    spirals_.front().puff();
}

void SmashObstacle::idle() {
    for (Piece& piece : obstaclePieces_) piece.fly(cycle_);
    devisify();
    for (std::size_t index = 1; index < spirals_.size(); ++index) {
        Spiral& spiral = spirals_[index];
        if (spiral.plan.cycle == cycle_) spiral.puff();
    }
    ++cycle_;
}

void SmashObstacle::devisify() {
    for (Piece& piece : obstaclePieces_) {
        // A hidden piece goes on flying with the rest but is not shown again.
        if (piece.y > piece.plan.hidingLine) piece.visible = false;
    }
    if (std::ranges::none_of(obstaclePieces_, &Node::visible)) processes_.removeProcess(*this);
}

SmashObstacle::Piece::Piece(Node& parent, Vandrix& vx, const PiecePlan& plan)
    : Vx_graphic(parent, vx, plan.picture),
      plan(plan),
      hitVelocityX(within(vx.platform.random, plan.sideways)),
      hitVelocityY(within(vx.platform.random, plan.upwards)),
      dx(within(vx.platform.random, {0, 1})) {
    moveTo(plan.place);
}

void SmashObstacle::Piece::fly(int cycle) {
    // y grows downwards: at speed 12, a piece at y 100 goes to 88 while rising and to 112 once
    // falling.
    const int direction = fallBool ? 1 : -1;
    moveTo({x + hitVelocityX, y + direction * hitVelocityY});
    hitVelocityX = accelerated(hitVelocityX, dx, cycle);
    hitVelocityY = accelerated(hitVelocityY, direction * dy, cycle);
    rotation += plan.turn / frameRate;
    // Tested after the move, so the new direction holds from the next frame; a speed of exactly 0
    // still counts as rising.
    if (hitVelocityY < 0) fallBool = true;
}

SmashObstacle::Spiral::Spiral(Node& parent, Vandrix& vx, const SpiralPlan& plan)
    : Vx_animSpriteIndi2(parent, vx, vx.animSprite("Spirals")), plan(plan) {
    center();
    moveTo({plan.place.x, plan.place.y + plan.scatter * vx.platform.random.next()});
    setScale(plan.scale);
    alpha = plan.alpha;
    // Unseen until its puff, or it would show on the unbroken block.
    visible = false;
}

void SmashObstacle::Spiral::puff() {
    visible = true;
    playOnceAnim();
}

}  // namespace brambleroo
