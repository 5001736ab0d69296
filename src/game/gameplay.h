#pragma once

#include "game/boards/animal_buttons.h"
#include "game/boards/hud.h"
#include "game/boards/stage_sign.h"
#include "game/character/character.h"
#include "game/multipliers.h"
#include "game/world/coin_chimes.h"
#include "game/world/world.h"

namespace brambleroo {

// The play layer and the course of a run: a frame's steps, and the way from one stage to the next. When a
// run starts, pauses and ends is for its owner to say.
class Gameplay {
public:
    enum class Fate { alive, crashed, fellOut };

    Gameplay(Node& parent, AppRoot& root, Action pauseSelected);

    // One frame. It stops at a death.
    [[nodiscard]] Fate GamePlayIdle();

    // Begins a run at stage 1 and at the speeds that stand.
    void begin();

    // From `begin` to `end`, and not frozen: the buttons answer.
    bool underWay() const { return gpBC.takesPointer; }

    // Sets the speeds, and the action window back to where it starts.
    void setSpeeds(const Speeds& speeds);

    // Shows which animal is current. Whatever the character was doing, it falls.
    void buttonCheck();

    // Holds the character's and the coins' animations and the buttons, and lets them go again.
    void freeze();
    void thaw();

    // A run's end, in two steps. First nothing answers any more, and the run's figures still stand to be
    // read; then the jumper runs on plain ground at the menu's pace, until the next run begins.
    void end();
    void putBack();

private:
    AppRoot& root_;

public:
    RunState run;
    Node gp;
    World world;
    Puppet puppet;
    FilledRect actionWindow;  // its own x is how far it has crept ahead in this stage
    Hud gpInfo;
    Multipliers multipliers;
    StageSign stageSign;
    AnimalButtons gpBC;
    Performer performer;
    Character character;

private:
    Fate hitCheck();
    void pickUpCoins();
    void countDistance();
    void speedUp();
    void testStageEnd();

    void GameplayStageComplete();
    void createSign();
    void stageStartOb();
    void greetStage();
    void stageStart();
    void GameplayInfoFadeIn();
    void GameplayButtonFadeIn();

    void animalSelected(Animal animal);
    void armButtons(bool armed);
    void writeHud();

    CoinChimes coinChimes_;
};

}  // namespace brambleroo
