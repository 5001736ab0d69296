#pragma once

#include "game/rules/stages.h"

namespace brambleroo {

// The figures and flags of a run that its parts share. The values here are those of the main menu.
struct RunState {
    Speeds speeds = menuSpeeds;
    int stageCount = 1;
    int distance = 0;  // metres
    int coinCount = 0;

    int gpCycle = 0;     // frames since the last speed-up
    int floatCycle = 0;  // frames of bobbing

    bool recordDistance = false;  // the distance counts and the speeds rise
    bool restZone = true;         // nothing new is put into the world
    bool startGame = false;       // the stage may close

    StageRow stage() const { return stageRow(stageCount); }
};

}  // namespace brambleroo
