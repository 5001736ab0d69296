#pragma once

#include "game/character/puppet.h"
#include "shell/sound.h"

namespace brambleroo {

// The character's acting in a run: which animal it is, and the animation and sound of all that it does.
// Where it goes is up to `Character`.
class Performer {
public:
    Performer(Puppet& puppet, Sound& sound, Random& random)
        : puppet_(puppet), sound_(sound), random_(random) {}

    double runHeight() const { return costume().runHeight; }

    // The animation, sound and now and then the voice of the animal's action.
    void beginAction();
    void glide();
    void burrow();

    // On the ground again after an action.
    void endAction();

    // Drops the action's animation for the run loop, at running height and without a sound.
    void animationStopper();

    void speak();

    // The transform chain: the animal vanishes; a frame's step then brings out whichever is current by
    // then, and at last sets it running.
    void transformationAnimIn();
    void transformationAnimOut();
    void gameplayAnimSwitcher();

    Animal choiceChar = Animal::jump;
    bool animSwitcher = false;  // an action has begun, and no landing or switch has ended it

private:
    // What is to follow when the animation now playing once is complete.
    enum class Next { nothing, transformOut, runLoop };

    const Puppet::Costume& costume() const { return puppet_.costume(choiceChar); }
    Vx_animSprite& sprite() { return puppet_.gameplayCharacter; }
    void animationChooser();

    Puppet& puppet_;
    Sound& sound_;
    Random& random_;
    Next transformCount_ = Next::nothing;
};

}  // namespace brambleroo
