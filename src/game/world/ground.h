#pragma once

#include <functional>

#include "engine/display/scenery_ring.h"
#include "game/rules/kinds.h"
#include "game/rules/run_state.h"

namespace brambleroo {

// The four ground pictures. Obstacles stand only on the two decorated ones.
enum class Turf { plain, decorated, richlyDecorated, gap };

class GroundPiece : public Vx_graphic {
public:
    GroundPiece(Node& parent, Vandrix& vx);

    void show(Turf turf);
    Turf turf() const { return turf_; }
    Kind iType() const { return turf_ == Turf::gap ? Kind::flyGap : Kind::solidGround; }

    // The x at which `node` stands in the middle of this piece.
    double xToCenter(const Node& node) const { return x + (width() - node.width()) / 2; }

    bool hasCoins = false;  // some were put on it since it last joined the ring

private:
    Turf turf_ = Turf::plain;
};

// The lane: a ring of six pieces, each drawn anew when it comes round. At most one is a gap.
class Ground {
public:
    static constexpr std::size_t pieceCount = 6;
    using Rejoined = std::function<void(GroundPiece& piece, std::size_t index)>;

    Ground(Node& parent, Vandrix& vx, const RunState& run);

    // One frame. A piece that has come round is handed to `rejoined` bare, far right of the screen.
    void groundUpdate(const Rejoined& rejoined);

    // Plain ground from the left edge on.
    void groundReset();

    bool hasGap() const;
    bool hasCoins() const;

    std::span<GroundPiece> groundList() { return ring_.pieces; }
    std::span<const GroundPiece> groundList() const { return ring_.pieces; }

private:
    void randomizeGround(GroundPiece& piece);
    void lineUp(Gaps gaps);

    const RunState& run_;
    Random& random_;
    SceneryRing<pieceCount, GroundPiece> ring_;
};

}  // namespace brambleroo
