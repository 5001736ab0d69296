/*
 * Sets up the kinds of animated sprite on top of `Animation`, which does the stepping. They differ
 * in frame rate, offset scale, centring and the fitting of a hit box to the first frame. The coin
 * also has a flight, which `gotCoin` begins and `idle` carries out.
 */
#include "engine/display/sprites.h"

namespace brambleroo {
namespace {

constexpr double spriteFrameRate = 40;
constexpr double coinFrameRate = 10;

}  // namespace

HitBox::HitBox(Node& sprite) {
    sprite.addChildAt(*this, 0);
    alpha = 0.5;
    visible = false;
}

// The size is scaled to stage units, so an area 30 wide gives 100; the corner is used as given.
void HitBox::fit(const SheetFrame& frame, Point corner) {
    hitRect.rect = {corner.x, corner.y, frame.area.width * containerScaler,
                    frame.area.height * containerScaler};
    hitRect.moveTo({});
}

Vx_animSprite::Vx_animSprite(Node& parent, ProcessList& processes, AnimSourcePtr source)
    : Animation(parent, processes, {spriteFrameRate, containerScaler}) {
    activate(std::move(source));
}

void Vx_animSprite::activate(AnimSourcePtr source) {
    Animation::activate(std::move(source));
    center();
    // `center` only takes effect from the next frame shown, so the first one is moved here. An
    // untrimmed size of 60 by 40 puts it at -30, -20.
    bitmap_.moveTo({-anchor().x, -anchor().y});
    hitBox.fit(firstFrame(), {-firstFrame().area.width / 2.0, -firstFrame().area.height / 2.0});
}

Vx_animSpriteIndi2::Vx_animSpriteIndi2(Node& parent, ProcessList& processes, AnimSourcePtr source)
    : Animation(parent, processes, {spriteFrameRate, containerScaler}) {
    Animation::activate(std::move(source));
}

Vx_animSpriteCoin::Vx_animSpriteCoin(Node& parent, ProcessList& processes, AnimSourcePtr source)
    : Animation(parent, processes, {coinFrameRate, 1}) {
    activate(std::move(source));
}

void Vx_animSpriteCoin::activate(AnimSourcePtr source) {
    Animation::activate(std::move(source));
    // A flight fades the coin out, so a coin that is used again must be made opaque.
    alpha = 1;
    hitBox.fit(firstFrame(), {});
}

// Only arms the flight. The steps are taken in `idle`, so the coin must be playing to move.
void Vx_animSpriteCoin::gotCoin() {
    alpha = 1;
    moveCycle_ = 0;
    iType = 0;
    moveCoin = true;
}

void Vx_animSpriteCoin::idle() {
    constexpr int flightSteps = 20;
    constexpr Point flightStep{80, -20};
    Animation::idle();
    if (!moveCoin) return;
    // Lets 20 steps through and ends on the 21st without moving. Over the flight the coin goes
    // 1600 in x and -400 in y, while alpha falls by 0.05 a step from 1 to about 0.
    moveCoin = moveCycle_++ < flightSteps;
    if (!moveCoin) return;
    alpha -= 1.0 / flightSteps;
    moveTo({x + flightStep.x, y + flightStep.y});
}

}  // namespace brambleroo
