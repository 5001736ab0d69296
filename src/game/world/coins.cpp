/*
 * Lays coins over ground pieces in patterns, scrolls and bobs them, and counts those that overlap
 * a given box. The coins form a fixed pool: `coinPlacer` takes the next ones, `coinUpdate` moves
 * them all and parks those that have scrolled away, and parking readies them for reuse. `coinGot`
 * is true while a coin can still be picked up.
 */
#include "game/world/coins.h"

#include <utility>

#include "engine/vandrix.h"
#include "game/rules/motion.h"

namespace brambleroo {
namespace {

constexpr double baseCoinHeight = 540;
constexpr double coinGap = 300;
constexpr double firstX = -5000;
constexpr double awayX = -1000;
constexpr double largestBob = 1.75;
constexpr int longestCycle = 50;

// The places of a pattern, in gaps from the middle of the piece and in the order in which they are filled.
constexpr std::array places{0, +1, -1, +2, -2, +3, -3};
// Index 2 of `places` is -1, the raised coin left of the middle, which leads the arc as it scrolls
// left.
constexpr std::size_t frontOfArc = 2;

// The heights of a pattern's first coins; the others stay at running height.
using Heights = std::span<const double>;
constexpr std::array arc{150.0, 250.0, 250.0};
constexpr std::array tunnel{950.0, 950.0, 950.0};
constexpr std::array flightPath{400.0, 400.0, 400.0, 400.0, 400.0, 400.0, 400.0};

struct Pattern {
    std::size_t count = 0;
    Heights heights;
    bool triggersJump = false;
};

// An empty result means running height throughout. The toss matters only for a small breakable,
// which both jump and smash beat.
Heights heightsAround(Kind obstacle, bool toss) {
    if (obstacle == Kind::digObstacle) return tunnel;
    if (obstacle == Kind::jumpBlock || (obstacle == Kind::smallBreakable && !toss)) return arc;
    return {};
}

Pattern patternFor(Turf turf, std::optional<Kind> obstacle, bool toss) {
    if (turf == Turf::gap) return toss ? Pattern{flightPath.size(), flightPath} : Pattern{};
    const std::size_t count = turf == Turf::richlyDecorated ? 5 : 3;
    if (obstacle) return {count, heightsAround(*obstacle, toss)};
    if (turf == Turf::richlyDecorated && toss) return {count, arc, true};
    return {count};
}

// Leaves x alone: the coin stays out of view until `coinPlacer` gives it a new place.
void park(Coin& coin) {
    coin.visible = coin.coinGot = true;
    coin.alpha = 1;
    coin.y = baseCoinHeight;
    if (!coin.playing()) coin.playAnim();
}

}  // namespace

Coin::Coin(Node& parent, Vandrix& vx)
    : Vx_animSpriteCoin(parent, vx, vx.animSprite("gpCoin")),
      cycle(1 + vx.platform.random.below(longestCycle)) {
    moveTo({firstX, baseCoinHeight});
    takesPointer = false;  // a touch is meant for the multiplier behind it
    playAnim();
}

Coins::Coins(Node& parent, Vandrix& vx, const RunState& run)
    : coinList(makeArray<coinCount>([&](std::size_t) { return Coin(parent, vx); })),
      run_(run),
      random_(vx.platform.random) {}

void Coins::coinPlacer(GroundPiece& piece, std::optional<Kind> obstacle) {
    const Pattern pattern = patternFor(piece.turf(), obstacle, random_.toss());
    for (std::size_t i = 0; i < pattern.count; ++i) {
        Coin& coin = coinPool();
        // With the middle at m, five coins stand at m, m + 300, m - 300, m + 600 and m - 600.
        coin.x = piece.xToCenter(coin) + coinGap * places[i];
        if (i < pattern.heights.size()) coin.y = pattern.heights[i];
        coin.iType = pattern.triggersJump && i == frontOfArc ? Coin::jumpTrigger : Coin::plain;
        piece.hasCoins = true;
    }
}

void Coins::coinUpdate() {
    for (Coin& coin : coinList) {
        scrollLeft(coin, run_.speeds.foregroundspeed);
        // Coins differ in `cycle`, so they bob out of step. The constructor adds 1 to keep it off
        // zero, as `Sway` divides by it. The factor 1.0 makes it a double, since braces reject a
        // narrowing conversion.
        coin.y -= Sway{largestBob, 1.0 * coin.cycle}.sine(run_.floatCycle);
        if (hasScrolledAway(coin)) park(coin);
    }
}

void Coins::coinReset() {
    for (Coin& coin : coinList) {
        coin.x = awayX;
        // `coinPlacer` does not show a coin, so it stays hidden until `park` runs.
        coin.visible = false;
        coin.coinGot = true;
        coin.alpha = 1;
        coin.moveCoin = false;  // a fly-off would carry it back onto the screen
    }
}

int Coins::pickUp(const Rect& stageBox) {
    int count = 0;
    for (Coin& coin : coinList) {
        if (!coin.coinGot || !coin.stageBounds().overlaps(stageBox)) continue;
        // Cleared so that later frames of the same overlap do not count the coin again.
        coin.coinGot = false;
        coin.gotCoin();
        ++count;
    }
    return count;
}

void Coins::playAnims() {
    for (Coin& coin : coinList) coin.playAnim();
}

void Coins::stopAnims() {
    for (Coin& coin : coinList) coin.stopAnim();
}

// Hands out the coin at the old index and steps on, from the last back to 0. It does not check
// whether that coin is still in view, so the pool has to outnumber the coins in use.
Coin& Coins::coinPool() {
    return coinList[std::exchange(currentCoin_, (currentCoin_ + 1) % coinCount)];
}

}  // namespace brambleroo
