/*
 * Steps through running, vanishing and appearing, then begins again with the next animal. A frame
 * count ends the run, and the completion of each animation ends the other two phases.
 */
#include "game/character/showcase.h"

namespace brambleroo {
namespace {

constexpr int idleFrameSwitcherNumber = 2 * frameRate;

}  // namespace

void Showcase::step() {
    const bool complete = puppet_.gameplayCharacter.animComplete();
    // The count goes on during the change, so this matches once for each animal, until
    // `menuAnimSwitcher` sets it back.
    if (cycle_ == idleFrameSwitcherNumber) {
        transformAnim(Phase::vanishing, puppet_.costume(animal_).transformIn);
    } else if (complete && tCount_ == Phase::vanishing) {
        // `animal_` still names the one that vanished, and moves on only when the run begins.
        transformAnim(Phase::appearing, puppet_.costume(next()).transformOut);
    } else if (complete && tCount_ == Phase::appearing) {
        menuAnimSwitcher();
    }
    ++cycle_;
}

void Showcase::restart() {
    animal_ = Animal::jump;
    tCount_ = Phase::running;
    cycle_ = 0;
}

void Showcase::transformAnim(Phase phase, const AnimSourcePtr& transform) {
    tCount_ = phase;
    puppet_.playOnce(transform);
    puppet_.burstPaper();
}

void Showcase::menuAnimSwitcher() {
    animal_ = next();
    tCount_ = Phase::running;
    cycle_ = 0;
    puppet_.runAs(animal_);
    puppet_.standInMenu();
}

Animal Showcase::next() const {
    // Wraps round: from index 3 of four, (3 + 1) % 4 = 0.
    return allAnimals[(indexOf(animal_) + 1) % allAnimals.size()];
}

}  // namespace brambleroo
