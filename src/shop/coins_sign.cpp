/*
 * Builds the sign with its dimmer, two bundle buttons and an exit, and slides it in and out.
 * show() starts both tweens and reveals the dimmer; hide() reverses the slide alone and hides the
 * dimmer. The bundle buttons hand their spend to the root, whose methods receive the outcome.
 */
#include "shop/coins_sign.h"

#include "shop/coin_bundles.h"

namespace brambleroo {
namespace {

constexpr Point shownCorner{644, 0};
constexpr double hiddenClearance = 100;

// On the sign.
constexpr Point titleCorner{-50, 150};
constexpr ButtonLayout smallBundleButton{"omCoinXPButton1", "omCoinBundle1XPs", {380, 520}};
constexpr ButtonLayout largeBundleButton{"omCoinXPButton2", "omCoinBundle2XPs", {380, 780}};
constexpr ButtonLayout exitButton{"buyCoinsExitButton", "mnExit", {170, 1000}};

constexpr Motion dim{Property::alpha, 0, 1, 0.2, easing::strongOut};

constexpr Motion slide(double from, double to) {
    return {Property::y, from, to, 0.5, easing::strongOut};
}

auto spendOn(const CoinBundle& bundle, AppRoot& root) {
    // The bundle is copied but the root is held by reference, so the root must outlive the button.
    return [bundle, &root] {
        root.pibbit().spendPoints(bundle.points, bundle.whenPaid, &AppRoot::purchaseFailed);
    };
}

}  // namespace

// Members initialise in the order they are declared: the sign must come before hiddenY_, which
// reads its height, and hiddenY_ before the position tween. A sign 900 high would wait at -1000.
CoinsSign::CoinsSign(Node& parent, AppRoot& root)
    : buyCoinsDimmer_(parent, root.vx, "buyCoinsDimmer"),
      buyCoinsSign_(parent, root.vx, "mnSign0", "buyCoinsSign"),
      hiddenY_(-(buyCoinsSign_.height() + hiddenClearance)),
      buyCoinsText_(buyCoinsSign_, root.vx, "omGetMoreText", "buyCoinsText"),
      omCoinXPButton1_(buyCoinsSign_, root, smallBundleButton, spendOn(smallBundle, root)),
      omCoinXPButton2_(buyCoinsSign_, root, largeBundleButton, spendOn(largeBundle, root)),
      buyCoinsExitButton_(buyCoinsSign_, root, exitButton, [this] { hide(); }),
      buyCoinsDimmerTween_(root.platform.timeline, buyCoinsDimmer_, dim),
      buyCoinsPositionTween_(root.platform.timeline, buyCoinsSign_, slide(hiddenY_, shownCorner.y)) {
    buyCoinsDimmer_.visible = false;
    buyCoinsSign_.moveTo({shownCorner.x, hiddenY_});
    buyCoinsText_.moveTo(titleCorner);
}

void CoinsSign::show() {
    buyCoinsPositionTween_.start(slide(hiddenY_, shownCorner.y));
    buyCoinsDimmer_.visible = true;
    buyCoinsDimmerTween_.start();
}

// The dimmer goes at once, so that the shop answers again while the sign is still on its way.
void CoinsSign::hide() {
    buyCoinsPositionTween_.start(slide(shownCorner.y, hiddenY_));
    buyCoinsDimmer_.visible = false;
}

}  // namespace brambleroo
