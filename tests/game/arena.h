#pragma once

#include <optional>

#include "game/game_fixture.h"

namespace brambleroo {

// A play layer with one animal on plain ground, into which nothing comes but what a test puts there.
class Arena {
public:
    explicit Arena(const Selection& selection = defaultSelection) : game(selection) {
        game.app.menus.deactivate();
    }

    void start(Animal animal, double speed = menuSpeeds.foregroundspeed) {
        gameplay.emplace(game.root.screenLayer, game.root, Action{});
        fate = Gameplay::Fate::alive;
        gameplay->run.speeds.foregroundspeed = speed;
        gameplay->performer.choiceChar = animal;
        gameplay->puppet.runAs(animal);
        gameplay->puppet.gameplayCharacter.x = runX;
        gameplay->world.obstacles.obstacleReset();
        step();
    }

    // Lays the ring out so that the piece of that index, with that picture, begins at `x`.
    GroundPiece& lay(Turf turf, double x, std::size_t index = 2) {
        const std::span<GroundPiece> pieces = gameplay->world.ground.groundList();
        pieces[index].show(turf);
        x -= pieces[(index + pieces.size() - 1) % pieces.size()].width();
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            GroundPiece& piece = pieces[(index + pieces.size() - 1 + i) % pieces.size()];
            piece.x = x;
            x += piece.width();
        }
        return pieces[index];
    }

    ObstacleContainer& put(Obstacle obstacle, const GroundPiece& piece, std::size_t slot = 0) {
        gameplay->world.obstacles.obstacleList[slot].place(obstacle, piece);
        return gameplay->world.obstacles.obstacleList[slot];
    }

    // Some way ahead of the action window.
    ObstacleContainer& put(Obstacle obstacle) { return put(obstacle, lay(Turf::decorated, 800)); }

    // One frame, unless the character is dead.
    void step() {
        if (fate == Gameplay::Fate::alive) fate = gameplay->GamePlayIdle();
        game.frames(1);
    }

    // False when it dies first, or when that takes longer than any action does.
    bool stepUntil(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 150 && fate == Gameplay::Fate::alive; ++frame) {
            if (condition()) return true;
            step();
        }
        return false;
    }

    bool stepUntil(Character::State wanted) {
        return stepUntil([&] { return state() == wanted; });
    }

    Character::State state() const { return gameplay->character.state; }
    Vx_animSprite& sprite() { return gameplay->puppet.gameplayCharacter; }

    static constexpr double runX = 128;

    Game game;
    std::optional<Gameplay> gameplay;
    Gameplay::Fate fate = Gameplay::Fate::alive;
};

}  // namespace brambleroo
