/*
 * Moves four prizes leftward across the sky and turns touches into a higher coin value. A touch
 * ends a prize's travel and starts its flight to the HUD; the landing copies the count of touches
 * into the current value. `multiplierMover` runs travel and hints frame by frame, while
 * `multiplierReset` sets the count back to 1 and reconnects the touches. Positions are renewed
 * separately, by `multiplierPositionReset`.
 */
#include "game/multipliers.h"

#include "engine/display/scenery_ring.h"

namespace brambleroo {
namespace {

// Indexed by number - 1: at stage 5, prizes 1 to 3 set out and 4 stays held.
constexpr std::array firstStages{3, 3, 5, 7};  // in which each travels
constexpr int firstStageWithHints = 3;
constexpr int firstStageWithoutHints = 5;
constexpr Point hintPlace{162, 162};

constexpr Point firstStart{12000, 205};
constexpr double builtX = 10000;  // of the first, until the first stage sign places them all
constexpr double startSpacing = 2000;
constexpr std::array multiplierPositionArray{0, -4000, 8000, 10000, 20000, 30000, 15000, 25000};
constexpr double speedOverGround = 200;
constexpr double flightSeconds = 0.4;

constexpr int lowestRaisedValue = 2;
constexpr int highestValue = 5;

}  // namespace

Multipliers::Multiplier::Multiplier(Node& parent, Vandrix& vx, int number)
    : Vx_animSpriteIndi2(parent, vx, vx.animSprite("gpMultiplier")),
      number(number),
      tap(*this, vx, "gpMultiplierTap"),
      xTween(vx.platform.timeline, *this, {}),
      yTween(vx.platform.timeline, *this, {}) {
    name = "multiplier" + std::to_string(number);
    moveTo({number == 1 ? builtX : firstStart.x, firstStart.y});
    move = true;
    center();
    playAnim();
    addChildAt(tap, 0);
    tap.center();
    tap.moveTo(hintPlace);
}

Multipliers::Multipliers(Node& parent, AppRoot& root, const RunState& run, Hud& hud)
    : root_(root), run_(run), hud_(hud), multipliers_(makeArray<multiplierCount>([&](std::size_t index) {
          return Multiplier(parent, root.vx, static_cast<int>(index) + 1);
      })) {}

void Multipliers::multiplierPositionReset() {
    for (Multiplier& multiplier : multipliers_) {
        const double delay = root_.platform.random.among(multiplierPositionArray);
        // Prize 2 with a delay of -4000 starts at 12000 + 2000 - 4000 = 10000. Delays are drawn
        // independently, so two prizes may share a start: 1 with 10000 and 2 with 8000 both get
        // 22000.
        multiplier.moveTo({firstStart.x + startSpacing * (multiplier.number - 1) + delay, firstStart.y});
        multiplier.move = false;
        multiplier.visible = true;
    }
}

void Multipliers::multiplierReset() {
    multiplierAddListeners();
    multiplierPressed_ = currentMultiplier_ = 1;
    hud_.showCoinValue(currentMultiplier_);
    for (Multiplier& multiplier : multipliers_)
        multiplier.move = run_.stageCount >= firstStages[multiplier.number - 1];
}

void Multipliers::multiplierMover() {
    for (Multiplier& multiplier : multipliers_) {
        if (multiplier.move && !run_.restZone) travel(multiplier);
        showHint(multiplier.tap);
    }
}

void Multipliers::multiplierAddListeners() {
    for (Multiplier& multiplier : multipliers_) {
        // The callback holds `this` and a reference into `multipliers_`, so this object must not
        // move while connected.
        multiplier.touch =
            multiplier.pointerEntered.connect([this, &multiplier] { multiplierClicked(multiplier); });
    }
}

void Multipliers::travel(Multiplier& multiplier) {
    scrollLeft(multiplier, run_.speeds.foregroundspeed + speedOverGround);
    // A prize that has left the screen stays where it is until `multiplierReset` lets it move
    // again.
    multiplier.move = !hasScrolledAway(multiplier);
}

void Multipliers::showHint(Vx_graphic& tap) const {
    if (run_.stageCount >= firstStageWithoutHints) {
        tap.stopFlash();
        tap.visible = false;
    } else if (run_.stageCount >= firstStageWithHints) {
        tap.playFlash();
    }
}

void Multipliers::multiplierClicked(Multiplier& multiplier) {
    // Dropping the connection lets a prize count once per reset; clearing `move` keeps the scroll
    // from pulling against the x tween.
    multiplier.touch.reset();
    multiplier.move = false;
    multiplier.stopAnim();

    const Point goal = hud_.coinPlace();
    multiplier.xTween.start({Property::x, multiplier.x, goal.x, flightSeconds, easing::backOut});
    // Both tweens last equally long, and only this one has a callback, so a flight lands once.
    multiplier.yTween.start({Property::y, multiplier.y, goal.y, flightSeconds, easing::strongIn},
                            [this, &multiplier] { multiplierIsPressed(multiplier); });

    root_.sound.playEffect("MultiplierHit" + std::to_string(multiplier.number));
    ++root_.state.numberOfMultipliersPressed;
    ++multiplierPressed_;
}

void Multipliers::multiplierIsPressed(Multiplier& multiplier) {
    multiplier.visible = false;
    root_.sound.playEffect("MultiplierActivated");
    currentMultiplier_ = multiplierPressed_;
    hud_.showCoinValue(currentMultiplier_);

    // Two touches within one flight go straight past x2, which has been reached all the same.
    if (currentMultiplier_ >= lowestRaisedValue) root_.state.aMultPressed = true;
    // Five is 1 plus a touch of all four prizes since the last reset.
    if (currentMultiplier_ == highestValue) root_.state.a10xPressed = true;
}

}  // namespace brambleroo
