#pragma once

#include <memory>

#include "game/rules/kinds.h"
#include "game/world/ground.h"
#include "game/world/smash_obstacle.h"
#include "platform/display/filled_rect.h"

namespace brambleroo {

// In the order in which the stages bring them in.
enum class Obstacle { jumpBlock, bigBreakable, tallDig, smallBreakable, lowDig };

// A reusable slot that holds one obstacle at a time. Its boxes are worked out from the obstacle's pictures,
// whose sizes are therefore rules of the game.
class ObstacleContainer : public Node {
public:
    // It waits unseen, left of the screen.
    ObstacleContainer(Node& parent, Vandrix& vx, Obstacle obstacle);

    // Drops what it held and stands a new obstacle in the middle of the piece.
    void place(Obstacle obstacle, const GroundPiece& piece);

    // Breaks the block, and lifts the boxes out of the character's way.
    void smash();

    Kind iType() const { return iType_; }
    bool smashed() const { return hitBox.y != 0; }

    FilledRect hitBox{*this, {}};   // deadly, and the trigger of the action
    FilledRect hitBox2{*this, {}};  // where a digger comes up again; empty for the other kinds
    bool needNewObstacle = false;   // it has scrolled away and is free

private:
    // An obstacle's boxes in the slot's own space, and how the slot stands on its piece.
    struct Fit {
        Kind iType;
        Point offset;
        Rect hitRect;
        Rect hitRect2;
    };

    static Fit fitOf(Obstacle obstacle, Size content);

    void activate(Obstacle obstacle);
    std::unique_ptr<Node> build(Obstacle obstacle);
    SmashObstacle* breakable() const { return dynamic_cast<SmashObstacle*>(dummyClip_.get()); }
    void removeHitBox();

    Vandrix& vx_;
    std::unique_ptr<Node> dummyClip_;
    Kind iType_{};
    int xOffset_ = 0;
};

}  // namespace brambleroo
