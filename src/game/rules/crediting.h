// What a run that has ended in a death is worth. One abandoned from the pause board is worth nothing.
#pragma once

#include "game/rules/run_state.h"

namespace brambleroo {

class AppRoot;

// At the death: the arcade's points for the stage and the distance, and the achievements.
void awardRun(AppRoot& root, const RunState& run);

// As the game-over sign comes: the high score, the coins and the lifetime milestones. It saves.
void creditRun(AppRoot& root, const RunState& run);

}  // namespace brambleroo
