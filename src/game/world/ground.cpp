/*
 * Scrolls the lane and decides what a piece of ground becomes when it comes round the ring. The
 * new turf is drawn and the coin flag cleared before the piece goes to the caller's callback. What
 * is then put on it can therefore go by the new turf, and a flag set there is kept.
 */
#include "game/world/ground.h"

#include <algorithm>

#include "engine/vandrix.h"

namespace brambleroo {
namespace {

using enum Turf;

// Indexed by the value of Turf, so the order must match that of the enumeration.
constexpr std::array pictures{"gpGround1", "gpGround2", "gpGround3", "gpGround4"};

// clang-format off
constexpr std::array outcomes{
    plain, plain, plain,
    decorated, decorated, decorated, decorated,
    richlyDecorated, richlyDecorated, richlyDecorated, richlyDecorated,
    gap, gap,
};
// clang-format on

}  // namespace

GroundPiece::GroundPiece(Node& parent, Vandrix& vx) : Vx_graphic(parent, vx) {
    y = baselevel;
    show(plain);
}

void GroundPiece::show(Turf turf) {
    turf_ = turf;
    relink(pictures[static_cast<std::size_t>(turf)]);
}

Ground::Ground(Node& parent, Vandrix& vx, const RunState& run)
    : run_(run),
      random_(vx.platform.random),
      ring_(random_, [&](std::size_t) { return GroundPiece(parent, vx); }) {
    lineUp(edgeToEdge);
}

void Ground::groundUpdate(const Rejoined& rejoined) {
    ring_.scroll(run_.speeds.foregroundspeed, overlapping, [&](GroundPiece& piece, std::size_t index) {
        randomizeGround(piece);
        piece.hasCoins = false;
        rejoined(piece, index);
    });
}

void Ground::groundReset() {
    for (GroundPiece& piece : ring_.pieces) piece.show(plain);
    lineUp(overlapping);
}

bool Ground::hasGap() const {
    return std::ranges::count(ring_.pieces, gap, &GroundPiece::turf) > 0;
}

bool Ground::hasCoins() const {
    return std::ranges::any_of(ring_.pieces, &GroundPiece::hasCoins);
}

// In a stage without gaps, a piece that draws one stays as it was.
void Ground::randomizeGround(GroundPiece& piece) {
    Turf turf = run_.restZone ? plain : random_.among(outcomes);
    // hasGap still counts this piece's old turf, so even a gap that draws a gap again becomes
    // richlyDecorated.
    if (turf == gap && hasGap()) turf = richlyDecorated;
    if (turf != gap || run_.stage().flyGaps) piece.show(turf);
}

void Ground::lineUp(Gaps gaps) {
    ring_.lineUp(-ring_.pieces.front().width(), gaps);
}

}  // namespace brambleroo
