#include <algorithm>
#include <utility>

#include "game/character/character.h"
#include "game/rules/motion.h"

namespace brambleroo {
namespace {

using enum Character::State;

// Upwards at the start of each action, and downwards at its top.
constexpr int leapVelocity = 45;
constexpr int fallAfterLeap = 20;
constexpr int takeOffVelocity = 35;
constexpr int glideVelocity = 5;
constexpr int glideVelocityPastGap = 20;
constexpr int diveVelocity = 1;
constexpr int popUpVelocity = 45;
constexpr int fallAfterPopUp = 30;
constexpr int fallAfterSmash = 20;

constexpr double tunnelY = 1000;
constexpr double popUpBoost = 1.5;

}  // namespace

// Separate tests, so that an action which reaches its top falls in the same frame.
void Character::stateCheck() {
    if (state == running) run();
    if (state == jumping) jump();
    if (state == smashing) smash();
    if (state == flying) fly();
    if (state == digging) dig();
    if (state == falling) fall();
}

void Character::run() {
    if (onGround_) sprite_.y = performer_.runHeight();
    if (performer_.animSwitcher) performer_.endAction();
}

void Character::jump() {
    if (entering()) {
        onGround_ = true;
        jumpVelocity_ = leapVelocity;
    }
    if (onGround_) rise();
    if (jumpVelocity_ < 0) beginFall(fallAfterLeap);
}

void Character::smash() {
    if (entering()) {
        fallVelocity_ = fallAfterSmash;
        actionSlot_->smash();
    }
    if (inWindow(actionSlot_->hitBox) || sprite_.hitBox.overlaps(actionSlot_->hitBox)) return;
    sprite_.y = performer_.runHeight();
    state = running;
    performingAction_ = false;
}

// With no ground to take off from, it glides at once.
void Character::fly() {
    if (entering()) jumpVelocity_ = takeOffVelocity;
    if (onGround_) rise();
    if (onGround_ && jumpVelocity_ >= 0) return;
    itemYouAreHitting_ = hitID();
    cameFromFlying_ = true;
    beginFall(glideVelocity);
}

void Character::dig() {
    if (entering()) {
        onGround_ = true;
        digComplete_ = false;
        jumpVelocity_ = diveVelocity;
    }
    if (onGround_) rise();  // for a unit or two: the velocity soon turns, and it sinks ever faster
    if (sprite_.y > tunnelY) reachBottom();
    if (!onGround_) tunnel();
}

void Character::fall() {
    sprite_.y += fallVelocity_;
    fallVelocity_ = accelerated(fallVelocity_, gravity, step_++);
    if (animal() == Animal::fly && cameFromFlying_) glide();
}

// Begins the action, from running height, unless it has begun already.
bool Character::entering() {
    if (performer_.animSwitcher) return false;
    performer_.beginAction();
    sprite_.y = performer_.runHeight();
    step_ = 0;
    return true;
}

void Character::rise() {
    sprite_.y -= jumpVelocity_;
    jumpVelocity_ = accelerated(jumpVelocity_, -gravity, step_++);
}

void Character::beginFall(int velocity) {
    state = falling;
    fallVelocity_ = velocity;
    step_ = 0;
    onGround_ = performingAction_ = false;
}

void Character::glide() {
    if (!std::exchange(performingAction_, true)) performer_.glide();
    fallVelocity_ = hitID() == itemYouAreHitting_ ? glideVelocity : glideVelocityPastGap;
}

void Character::reachBottom() {
    sprite_.y = tunnelY;
    performer_.burrow();
    onGround_ = false;
    jumpVelocity_ = popUpVelocity;
    step_ = 0;

    // At high speeds the marker may be past, or nearly, and the digger would wait for it for ever.
    exitOvertaken_ = actionSlot_->hitBox2.stageBounds().x < sprite_.stageBounds().right();
}

// The frames spent waiting for the marker, and at it, are what slows the way up.
void Character::tunnel() {
    const bool atMarker = atExitMarker();
    digComplete_ = digComplete_ || atMarker;
    if (atMarker || !digComplete_) ++step_;
    if (!digComplete_) return;
    sprite_.y -= popUpBoost * jumpVelocity_;
    jumpVelocity_ = accelerated(jumpVelocity_, -gravity, step_);
    if (jumpVelocity_ < 0) {
        digComplete_ = false;
        beginFall(fallAfterPopUp);
    }
}

bool Character::atExitMarker() const {
    return exitOvertaken_ ||
           std::ranges::any_of(world_.obstacles.obstacleList, [this](const ObstacleContainer& slot) {
               return sprite_.overlaps(slot.hitBox2);
           });
}

}  // namespace brambleroo
