#pragma once

#include "game/character/puppet.h"

namespace brambleroo {

// The main menu's parade: every two seconds the running animal turns into the next, without a sound.
class Showcase {
public:
    explicit Showcase(Puppet& puppet) : puppet_(puppet) {}

    // One frame.
    void step();

    // The puppet is the jumper again, and has just begun to run.
    void restart();

private:
    enum class Phase { running, vanishing, appearing };

    void transformAnim(Phase phase, const AnimSourcePtr& transform);
    void menuAnimSwitcher();
    Animal next() const;

    Puppet& puppet_;
    Animal animal_ = Animal::jump;
    Phase tCount_ = Phase::running;
    int cycle_ = 0;  // frames since the animal began to run
};

}  // namespace brambleroo
