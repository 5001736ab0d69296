#include "game/boards/pause_board.h"

namespace brambleroo {
namespace {

constexpr double slideSeconds = 0.75;
constexpr Motion pauseTweenToMenu{Property::alpha, 1, 0, 0.2};

}  // namespace

PauseBoard::PauseBoard(Node& parent, AppRoot& root, Action pausePlaySelected, Action pauseExitSelected)
    : sound_(root.sound),
      pauseScreen_(parent, root.vx, "mnSign0", {boardX, 0}),
      pauseText_(pauseScreen_, root.vx, "mnPaused", {-50, 170}),
      pausePlay_(pauseScreen_, root, "mnPlayBig", "pausePlay", {380, 620}, std::move(pausePlaySelected)),
      pauseExit_(pauseScreen_, root, "mnExit", "pauseExit", {170, 960}, std::move(pauseExitSelected)),
      pauseMusic_(pauseScreen_, root, "mnMusicOn", "pauseMusic", {380, 960}, [this] { pauseMusicSelected(); }),
      pauseSound_(pauseScreen_, root, "mnSoundOn", "pauseSound", {590, 960}, [this] { pauseSoundSelected(); }),
      pauseTween_(root.platform.timeline, pauseScreen_, {}) {
    pauseScreen_.visible = false;
    musicChange();
    sfxChange();
}

void PauseBoard::pauseActivate() {
    pauseScreen_.visible = pauseScreen_.takesPointer = true;
    pauseScreen_.alpha = 1;
    pauseTween_.start({Property::y, -pauseScreen_.height(), 0, slideSeconds});
}

void PauseBoard::slideOut(Action whenGone) {
    leave({Property::y, pauseScreen_.y, -pauseScreen_.height(), slideSeconds}, std::move(whenGone));
}

void PauseBoard::fadeOut(Action whenGone) {
    leave(pauseTweenToMenu, std::move(whenGone));
}

void PauseBoard::leave(const Motion& motion, Action whenGone) {
    pauseScreen_.takesPointer = false;
    pauseTween_.start(motion, [this, whenGone = std::move(whenGone)] {
        pauseScreen_.visible = false;
        whenGone();
    });
}

void PauseBoard::pauseMusicSelected() {
    sound_.musicBool = !sound_.musicBool;
    musicChange();
}

void PauseBoard::pauseSoundSelected() {
    sound_.sfxBool = !sound_.sfxBool;
    sfxChange();
}

void PauseBoard::musicChange() {
    pauseMusic_.relink(sound_.musicBool ? "mnMusicOn" : "mnMusicOff");
    sound_.musicCheck();
}

void PauseBoard::sfxChange() {
    pauseSound_.relink(sound_.sfxBool ? "mnSoundOn" : "mnSoundOff");
    sound_.sfxCheck();
}

}  // namespace brambleroo
