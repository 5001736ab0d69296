#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "engine/display/graphic.h"
#include "platform/core/random.h"
#include "platform/motion/timeline.h"

namespace brambleroo {

// Where a picture must start to cover the left edge of every screen shape.
inline constexpr double sceneryLeftEdge = -476;

// The y of every ground piece.
inline constexpr int baselevel = 736;

// The pictures of the two layers behind the lane, and the hills that a landscape begins with.
inline constexpr std::array backgrounds{"gpBackground1", "gpBackground2", "gpBackground3"};
inline constexpr std::array firstBackgrounds{backgrounds[0], backgrounds[1], backgrounds[2], backgrounds[1]};
inline constexpr std::array midgrounds{"gpMidground1", "gpMidground2", "gpMidground3", "gpMidground4"};

// How far past x 0 the right edge of a scrolling thing must be before it counts as gone.
inline constexpr double distanceGap = 345;

inline bool hasScrolledAway(const Node& node) {
    return node.x <= -node.width() - distanceGap;
}

// One frame's way at a speed in units a second.
inline void scrollLeft(Node& node, double speed) {
    node.x -= speed / frameRate;
}

// The room left in front of a piece: one entry, drawn anew each time.
using Gaps = std::span<const double>;
inline constexpr std::array edgeToEdge{0.0};
inline constexpr std::array overlapping{-1.0};  // so that no seam can show
inline constexpr std::array midgroundGap{1000.0, 1500.0, 2000.0, 1200.0};

// An endless landscape made of a few pieces: each that scrolls away joins again behind its predecessor.
template <std::size_t count, class Piece = Vx_graphic>
class SceneryRing {
public:
    // `makePiece(index)` returns the piece.
    template <class MakePiece>
    SceneryRing(Random& random, MakePiece makePiece) : pieces(makeArray<count>(makePiece)), random_(random) {}

    void lineUp(double firstX, Gaps gaps) {
        pieces.front().x = firstX;
        for (std::size_t index = 1; index < count; ++index) placeBehindPredecessor(index, gaps);
    }

    // One frame. `rejoined(piece, index)` hears of each piece that has just taken its new place.
    template <class Rejoined>
    void scroll(double speed, Gaps gaps, Rejoined rejoined) {
        for (Piece& piece : pieces) scrollLeft(piece, speed);
        for (std::size_t index = 0; index < count; ++index) {
            if (!hasScrolledAway(pieces[index])) continue;
            placeBehindPredecessor(index, gaps);
            rejoined(pieces[index], index);
        }
    }

    void scroll(double speed, Gaps gaps) {
        scroll(speed, gaps, [](Piece&, std::size_t) {});
    }

    std::array<Piece, count> pieces;

private:
    void placeBehindPredecessor(std::size_t index, Gaps gaps) {
        const Piece& predecessor = pieces[(index + count - 1) % count];
        pieces[index].x = predecessor.x + predecessor.width() + random_.among(gaps);
    }

    Random& random_;
};

}  // namespace brambleroo
