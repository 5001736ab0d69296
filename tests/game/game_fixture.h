#pragma once

#include <gmock/gmock.h>

#include "game/menus_visit.h"
#include "playtest/driver.h"
#include "support/game_setup.h"

namespace brambleroo {

// The real app on the real content, showing its main menu with the given animals.
struct Game : Driver {
    explicit Game(const Selection& selection = defaultSelection, PlatformSetup setup = gameSetup())
        : Driver(std::move(setup)) {
        frames(1);  // the saved game is read
        state.currentSelection = selection;
        settle();
    }

    Gameplay& gameplay() { return app.menus.visit()->gameplay; }
    RunState& run() { return gameplay().run; }
    bool inMenu() const { return app.menus.visit()->gameState() == MenusVisit::Mode::mainMenu; }
    Animal animal() { return gameplay().performer.choiceChar; }

    // Presses Run and waits until the first sign has left and the HUD is there.
    void startRun() {
        tap("menuRun");
        frames(signFrames + 2);
    }

    // The number of frames that it took.
    int framesUntil(const std::function<bool()>& condition) {
        constexpr int patience = 5000;
        int count = 0;
        for (; !condition(); ++count) {
            if (count == patience) throw std::runtime_error("it never happened");
            frames(1);
        }
        return count;
    }

    // Closes the stage at once, so that `stage` opens with the next frame but one.
    void skipToStage(int stage) {
        run().stageCount = stage - 1;
        run().distance = run().stage().endDistance;
        gameplay().world.clear();
        for (GroundPiece& piece : gameplay().world.ground.groundList()) piece.hasCoins = false;
        framesUntil([&] { return run().stageCount == stage; });
    }

    // Drops the character out of the world, and runs the frame of its death.
    void die() {
        gameplay().puppet.gameplayCharacter.y = 2 * stageSize.height;
        gameplay().character.state = Character::State::falling;
        frames(1);
    }

    static constexpr int slideFrames = 23;  // of a sign or a board
    static constexpr int signFrames = slideFrames + 60 + slideFrames;
    static constexpr int curtainFrames = 6;

    AppRoot& root = app.root;
    GameState& state = root.state;
    std::vector<std::string> sounds;
    Handle soundListener =
        root.sound.started.connect([this](std::string_view sound) { sounds.emplace_back(sound); });
};

}  // namespace brambleroo
