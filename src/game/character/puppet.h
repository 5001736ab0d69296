#pragma once

#include <array>

#include "engine/animals.h"
#include "engine/display/graphic.h"
#include "engine/display/sprites.h"
#include "game/rules/kinds.h"
#include "platform/motion/tween.h"

namespace brambleroo {

// What is seen of the character: one sprite that wears the equipped variant of any animal, and its two
// bursts. The menu's showcase and the run take turns to work it.
class Puppet {
public:
    // All that the equipped variant of one animal looks like.
    struct Costume {
        AnimalVariant variant;
        double runHeight;  // the y at which its feet are on the ground
        AnimSourcePtr runLoop;
        AnimSourcePtr action;
        AnimSourcePtr transformIn;   // it vanishes into the burst
        AnimSourcePtr transformOut;  // it comes out of it
    };

    // It starts as the jumper, running at its place in the menu.
    Puppet(Node& parent, Vandrix& vx, const Selection& selection);

    const Costume& costume(Animal animal) const { return costumes_[indexOf(animal)]; }

    // Each puts an animation on the sprite, and with it that animation's hit box.
    void loop(const AnimSourcePtr& source);
    void playOnce(const AnimSourcePtr& source);

    // Shows the animal's run loop, with its feet on the ground.
    void runAs(Animal animal);

    void burstPaper();
    void burstStars();

    // The run's place is a little further back than the menu's.
    void standInMenu();
    void slideToRun();
    void slideToMenu();

private:
    struct Burst : Vx_animSpriteIndi2 {
        Burst(Node& parent, Vandrix& vx, std::string_view handle);
        void playAt(const Node& node);
    };

    static std::array<Costume, animalCount> getCurrentInfo(const Vandrix& vx, const Selection& selection);

    std::array<Costume, animalCount> costumes_;
    Burst gameplayTransformPaperParticles_;

public:
    Vx_animSprite gameplayCharacter;

private:
    Burst gameplayGameOverStarBurst_;
    Vx_graphic gameOverStar_;
    Tween characterTween_;
};

}  // namespace brambleroo
