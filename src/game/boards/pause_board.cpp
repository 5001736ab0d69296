/*
 * Lowers a board with two buttons and two sound switches over the stage and takes it off by a
 * slide or a fade. One tween serves all three motions, and both exits go through `leave`, which
 * hands the caller's action to the tween as its ending.
 */
#include "game/boards/pause_board.h"

namespace brambleroo {
namespace {

constexpr double slideSeconds = 0.75;
constexpr Motion pauseTweenToMenu{Property::alpha, 1, 0, 0.2};

}  // namespace

PauseBoard::PauseBoard(Node& parent, AppRoot& root, const Choices& choices)
    : pauseScreen_(parent, root.vx, "mnSign0", {boardX, 0}),
      pauseText_(pauseScreen_, root.vx, "mnPaused", {-50, 170}),
      pausePlay_(pauseScreen_, root, {"pausePlay", "mnPlayBig", {380, 620}}, choices.resume),
      pauseExit_(pauseScreen_, root, {"pauseExit", "mnExit", {170, 960}}, choices.exit),
      pauseMusic_(pauseScreen_, root.vx, root.sound, musicSwitch, "pauseMusic"),
      pauseSound_(pauseScreen_, root.vx, root.sound, sfxSwitch, "pauseSound"),
      pauseTween_(root.platform.timeline, pauseScreen_, {}) {
    pauseMusic_.moveTo({380, 960});
    pauseSound_.moveTo({590, 960});
    pauseScreen_.visible = false;
    pauseScreen_.fadesAsOne = true;
}

void PauseBoard::pauseActivate() {
    pauseScreen_.visible = pauseScreen_.takesPointer = true;
    // The last exit may have been a fade, which ends at alpha 0. The slide in moves only y, so
    // alpha has to be put back here.
    pauseScreen_.alpha = 1;
    pauseTween_.start({Property::y, -pauseScreen_.height(), 0, slideSeconds});
}

void PauseBoard::slideOut(Action whenGone) {
    // Starts from the present y, so a board still on its way down turns back without a jump.
    leave({Property::y, pauseScreen_.y, -pauseScreen_.height(), slideSeconds}, std::move(whenGone));
}

void PauseBoard::fadeOut(Action whenGone) {
    leave(pauseTweenToMenu, std::move(whenGone));
}

void PauseBoard::leave(const Motion& motion, Action whenGone) {
    pauseScreen_.takesPointer = false;
    pauseTween_.start(motion, [this, whenGone = std::move(whenGone)] {
        // Hidden before the action runs, so that an action which shows the board again is not
        // undone.
        pauseScreen_.visible = false;
        whenGone();
    });
}

}  // namespace brambleroo
