#pragma once

#include "game/boards/game_over_sign.h"
#include "game/boards/main_menu.h"
#include "game/boards/pause_board.h"
#include "game/character/showcase.h"
#include "game/gameplay.h"
#include "game/world/world_intro.h"

namespace brambleroo {

// One visit of the screen, and the roads between its parts:
//
//     main menu --Run--> run --death--> game-over sign --restart--> run
//         ^               |                   |
//         |             pause board           |
//         +-----exit------+--------exit-------+
//
// It is on the process list except while paused and for the moment after a death.
class MenusVisit : private Process {
public:
    enum class Mode { mainMenu, gameplay };  // the game-over sign and the pause board belong to gameplay

    explicit MenusVisit(AppRoot& root);

    Mode gameState() const { return gameState_; }

    Gameplay gameplay;

private:
    void idle() override;
    void MainMenuIdle();

    void runClick();
    void beginRun();
    void exitGameToMenu();

    void pauseSelected();
    void pausePlaySelected();
    void continueGame();
    void pauseExitSelected();
    void exitGame();

    void gameOverScreen(Gameplay::Fate fate);
    void reset();
    void gameOverActivate();

    void leaveRunBehind();
    void tellOfSaving();

    AppRoot& root_;
    Mode gameState_ = Mode::mainMenu;
    PauseBoard pauseBoard_;
    GameOverSign gameOverSign_;
    MainMenu mainMenu_;
    Showcase showcase_;
    WorldIntro intro_;
};

}  // namespace brambleroo
