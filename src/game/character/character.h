#pragma once

#include "game/character/performer.h"
#include "game/world/world.h"

namespace brambleroo {

// The character's body in a run. The player only chooses the animal: it acts by itself when something that
// it beats enters the action window, some way ahead of it. Velocities are whole units a frame.
class Character {
public:
    static constexpr double gravity = 15;
    static constexpr int stumbleVelocity = 10;  // at the start of a fall that no action began
    static constexpr double fallOutY = 1050;

    enum class State { running, jumping, smashing, flying, digging, falling };

    Character(Vx_animSprite& sprite, Performer& performer, World& world, const Node& actionWindow)
        : sprite_(sprite), performer_(performer), world_(world), actionWindow_(actionWindow) {}

    // Starts the animal's action if it is due.
    void actionCheck();

    // Lands, or begins to fall, by the ground under its feet.
    void groundCheck();

    bool hitsObstacle() const;
    bool hasFallenOut() const;

    // One frame of motion.
    void stateCheck();

    // Changes animal. That ends any action, and none starts before it has landed.
    void switchTo(Animal animal);

    // On the stage.
    Rect hitBox() const { return sprite_.hitBox.stageBounds(); }

    State state = State::running;

private:
    // character.cpp: what it meets
    bool inWindow(const Node& node) const { return actionWindow_.overlaps(node); }
    bool gapInWindow() const;
    bool triggerCoinInWindow() const;
    ObstacleContainer* beatenObstacleInWindow() const;
    const GroundPiece* hitID() const;
    void land();

    // character_states.cpp: how it moves
    void run();
    void jump();
    void smash();
    void fly();
    void dig();
    void fall();

    bool entering();
    void rise();
    void beginFall(int velocity);
    void glide();
    void reachBottom();
    void tunnel();
    bool atExitMarker() const;

    Animal animal() const { return performer_.choiceChar; }

    Vx_animSprite& sprite_;
    Performer& performer_;
    World& world_;
    const Node& actionWindow_;

    bool onGround_ = false;          // it has landed, or has yet to reach the turn of its action
    bool performingAction_ = false;  // no new action starts
    int jumpVelocity_ = 0;           // upwards
    int fallVelocity_ = 0;           // downwards
    int step_ = 0;                   // frames since this phase of the motion began

    ObstacleContainer* actionSlot_ = nullptr;  // being smashed or dug under
    bool exitOvertaken_ = false;               // its exit marker came before the digger reached the bottom
    bool digComplete_ = false;                 // the digger is on its way up

    bool cameFromFlying_ = false;
    const GroundPiece* itemYouAreHitting_ = nullptr;  // under the window at the top of the flight
};

}  // namespace brambleroo
