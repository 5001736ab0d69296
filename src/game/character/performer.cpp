/*
 * Plays the looks and sounds of actions and of changes of animal on the puppet's one sprite.
 * `choiceChar` picks the costume, and `animSwitcher` tells `Character` whether an action has
 * begun. `transformCount_` remembers what is to follow an animation that plays once, and the last
 * two methods, called each frame, carry that out.
 */
#include "game/character/performer.h"

namespace brambleroo {
namespace {

struct ActionLook {
    double framesPerSecond;
    bool once;
    double hitBoxLift;
};

constexpr ActionLook actionLooks[animalCount] = {
    {19, false, 50}, {40, true, 0}, {15, false, 0}, {20, false, 0}};
constexpr int glideStartFrame = 7;
constexpr int glideEndFrame = 14;
constexpr int undergroundFrame = 7;

constexpr std::array landingSounds{"Land0", "Land1", "Land2"};

}  // namespace

void Performer::beginAction() {
    animationChooser();
    sound_.playEffect(animalNames[indexOf(choiceChar)]);
    if (random_.toss()) speak();
}

void Performer::animationChooser() {
    const ActionLook& look = actionLooks[indexOf(choiceChar)];
    animSwitcher = true;
    if (look.once) {
        puppet_.playOnce(costume().action);
        // Borrows the last link of the transform chain: once the action has played through,
        // `gameplayAnimSwitcher` puts the run loop back.
        transformCount_ = Next::runLoop;
    } else {
        puppet_.loop(costume().action);
    }
    sprite().setTargetFrameRate(look.framesPerSecond);
    // Set after the new animation is on the sprite, because that brings its own hit box. As y
    // grows downwards, a lift of 50 is written as -50.
    sprite().hitBox.hitRect.y = -look.hitBoxLift;
}

void Performer::glide() {
    sprite().goToAndLoopAnim(glideStartFrame, glideEndFrame);
}

void Performer::burrow() {
    sprite().gotoFrame(undergroundFrame);
}

void Performer::endAction() {
    animSwitcher = false;
    if (choiceChar == Animal::smash) return;  // it never left the ground, and its animation ends by itself
    sound_.playEffect(random_.among(landingSounds));
    animationStopper();
}

void Performer::animationStopper() {
    // Repeated from `endAction` because `Gameplay::putBack` calls this directly.
    animSwitcher = false;
    puppet_.runAs(choiceChar);
}

void Performer::speak() {
    sound_.playEffect(costume().variant.voice(random_.below(voiceTakeCount)));
}

void Performer::transformationAnimIn() {
    puppet_.playOnce(costume().transformIn);
    transformCount_ = Next::transformOut;
    sound_.playEffect("Transform");
    puppet_.burstPaper();
}

void Performer::transformationAnimOut() {
    if (!sprite().animComplete() || transformCount_ != Next::transformOut) return;
    puppet_.playOnce(costume().transformOut);
    // `gameplayAnimSwitcher` follows in the same frame and already sees this value, so the chain
    // relies on an animation that has just started not counting as complete.
    transformCount_ = Next::runLoop;
}

void Performer::gameplayAnimSwitcher() {
    if (sprite().animComplete() && transformCount_ == Next::runLoop) puppet_.runAs(choiceChar);
}

}  // namespace brambleroo
