/*
 * Judges what the character meets: whether an action is due, whether there is ground under it, and
 * whether it has crashed or fallen out. The answers go into `state`, which `stateCheck` turns into
 * motion, and into `performingAction_`, which bars a second action until the first is over.
 */
#include "game/character/character.h"

#include <algorithm>

namespace brambleroo {
namespace {

using enum Character::State;

constexpr Character::State actionOf[animalCount] = {jumping, smashing, flying, digging};

}  // namespace

void Character::actionCheck() {
    if (performingAction_) return;
    // Looked up only while no action runs, because smashing and digging go on reading this slot in
    // later frames. For those two animals nothing else makes an action due, so it is not null in
    // their states.
    actionSlot_ = beatenObstacleInWindow();
    const bool due = actionSlot_ || (animal() == Animal::fly && gapInWindow()) ||
                     (animal() == Animal::jump && triggerCoinInWindow());
    if (!due) return;
    performingAction_ = true;
    state = actionOf[indexOf(animal())];

    // A digger that is still coming down from its last dig must begin anew, or it would hang in the air.
    if (state == digging) performer_.animSwitcher = false;
}

void Character::groundCheck() {
    if (state != running && state != falling) return;
    // Falling is assumed until a piece says otherwise, so feet over no piece at all fall too.
    // Where the box spans two pieces, the later in the list settles `state`.
    state = falling;
    const Rect box = hitBox();
    for (const GroundPiece& piece : world_.ground.groundList()) {
        if (!piece.stageBounds().overlaps(box)) continue;
        if (piece.iType() == Kind::flyGap) {
            state = falling;
        } else {
            land();
        }
    }
}

bool Character::hitsObstacle() const {
    // These two actions take the body through its obstacle, so touching one is no crash. Jumping
    // and flying are still tested.
    if (state == smashing || state == digging) return false;
    return std::ranges::any_of(world_.obstacles.obstacleList, [this](const ObstacleContainer& slot) {
        return slot.hitBox.overlaps(sprite_.hitBox);
    });
}

bool Character::hasFallenOut() const {
    return sprite_.y >= fallOutY;
}

void Character::switchTo(Animal animal) {
    // Has to come before `choiceChar` changes, since it plays the vanishing of the current choice,
    // which is still the old animal.
    performer_.transformationAnimIn();
    performer_.choiceChar = animal;
    performer_.animSwitcher = false;
    state = falling;
    fallVelocity_ = stumbleVelocity;
    step_ = 0;
}

bool Character::gapInWindow() const {
    return std::ranges::any_of(world_.ground.groundList(), [this](const GroundPiece& piece) {
        return piece.iType() == Kind::flyGap && inWindow(piece);
    });
}

bool Character::triggerCoinInWindow() const {
    return std::ranges::any_of(world_.coins.coinList, [this](const Coin& coin) {
        return coin.triggersJump() && inWindow(coin.hitBox);
    });
}

ObstacleContainer* Character::beatenObstacleInWindow() const {
    for (ObstacleContainer& slot : world_.obstacles.obstacleList) {
        if (beats(animal(), slot.iType()) && inWindow(slot.hitBox)) return &slot;
    }
    return nullptr;
}

const GroundPiece* Character::hitID() const {
    // There is no early exit: of two pieces in the window the later in the list counts, and null
    // means none.
    const GroundPiece* last = nullptr;
    for (const GroundPiece& piece : world_.ground.groundList()) {
        if (inWindow(piece)) last = &piece;
    }
    return last;
}

void Character::land() {
    state = running;
    onGround_ = true;
    // Reset in each frame spent on the ground, so that a fall at the next gap begins at 10 and not
    // at the speed of the last one.
    fallVelocity_ = stumbleVelocity;
    step_ = 0;
    cameFromFlying_ = performingAction_ = false;
}

}  // namespace brambleroo
