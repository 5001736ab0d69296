#pragma once

#include <deque>
#include <span>

#include "engine/display/graphic.h"
#include "engine/display/sprites.h"

namespace brambleroo {

// A block of separate pieces that fly apart when it is smashed. The break is a process of its own, so it
// goes on through a pause or a death; it ends when the last piece has fallen out of sight.
class SmashObstacle : public Node, private Process {
public:
    // The whole numbers from `least` to `most`.
    struct Range {
        int least;
        int most;
    };

    struct PiecePlan {
        const char* picture;
        Point place;
        Range sideways;  // launch speeds, in units a frame
        Range upwards;
        double turn;        // degrees a second
        double hidingLine;  // it is gone once its y is greater
    };

    struct SpiralPlan {
        Point place;
        double scatter;  // it stands up to this much lower
        double scale;
        double alpha;
        int cycle;  // the frame of the break in which it plays; the first spiral plays at the hit itself
    };

    // Starts the break.
    void activate();

protected:
    SmashObstacle(Node& parent, Vandrix& vx, std::span<const PiecePlan> pieces,
                  std::span<const SpiralPlan> spirals);

    void centerOnFirstPiece();

private:
    struct Piece : Vx_graphic {
        Piece(Node& parent, Vandrix& vx, const PiecePlan& plan);
        void fly(int cycle);

        const PiecePlan& plan;
        int hitVelocityX;
        int hitVelocityY;  // upwards while it rises, downwards once it falls
        int dx;            // the sideways pull
        bool fallBool = false;
    };

    struct Spiral : Vx_animSpriteIndi2 {
        Spiral(Node& parent, Vandrix& vx, const SpiralPlan& plan);
        void puff();

        const SpiralPlan& plan;
    };

    void idle() override;
    void devisify();

    ProcessList& processes_;
    std::deque<Piece> obstaclePieces_;
    std::deque<Spiral> spirals_;
    int cycle_ = 0;  // frames since the hit
};

// Seven pieces, with its top-left corner on the origin.
class SmashObstacleBig : public SmashObstacle {
public:
    SmashObstacleBig(Node& parent, Vandrix& vx);
};

// Five pieces, with the middle of the first on the origin.
class SmashObstacleSmall : public SmashObstacle {
public:
    SmashObstacleSmall(Node& parent, Vandrix& vx);
};

}  // namespace brambleroo
