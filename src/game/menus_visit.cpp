#include "game/menus_visit.h"

#include "game/rules/crediting.h"

namespace brambleroo {

Menus::Visit::Visit(AppRoot& root)
    : gameplay(root.screenLayer, root, [this] { pauseSelected(); }),
      root_(root),
      pauseBoard_(gameplay.gp, root, [this] { pausePlaySelected(); }, [this] { pauseExitSelected(); }),
      gameOverSign_(root.screenLayer, root, gameplay.gp, [this] { beginRun(); }, [this] { exitGameToMenu(); }),
      mainMenu_(root.screenLayer, root, [this] { runClick(); }),
      showcase_(gameplay.puppet),
      intro_(root.platform.timeline, gameplay.world) {
    root_.vx.addProcess(*this);

    // The loading screen's cover takes every press for longer than this fade, so nothing cuts it short.
    mainMenu_.enter([this] { intro_.startBackground(); });
}

void Menus::Visit::idle() {
    if (gameState_ == Mode::mainMenu) return MainMenuIdle();
    const Gameplay::Fate fate = gameplay.GamePlayIdle();
    if (fate != Gameplay::Fate::alive) gameOverScreen(fate);
}

void Menus::Visit::MainMenuIdle() {
    showcase_.step();
    gameplay.world.bob();
    mainMenu_.menuFloat(gameplay.run.floatCycle);
    gameplay.world.scroll();
    ++gameplay.run.floatCycle;
    mainMenu_.reportArcadeSignIn();
}

void Menus::Visit::runClick() {
    gameState_ = Mode::gameplay;
    mainMenu_.leave();
    gameplay.setSpeeds(gameplay.run.stage().speeds);
    beginRun();
    gameplay.buttonCheck();
    gameplay.performer.transformationAnimIn();
}

void Menus::Visit::beginRun() {
    root_.sound.stopMenuMusic();
    root_.sound.playInitalSoundOnChannel();
    gameplay.begin();
}

void Menus::Visit::exitGameToMenu() {
    gameState_ = Mode::mainMenu;
    showcase_.restart();
    mainMenu_.enter();
}

void Menus::Visit::pauseSelected() {
    root_.vx.removeProcess(*this);
    gameplay.freeze();
    pauseBoard_.pauseActivate();
}

void Menus::Visit::pausePlaySelected() {
    pauseBoard_.slideOut([this] { continueGame(); });
}

void Menus::Visit::continueGame() {
    gameplay.thaw();
    root_.vx.addProcess(*this);
}

void Menus::Visit::pauseExitSelected() {
    root_.sound.initialChannel.stop();
    root_.sound.initialTrackChannel.stop();
    gameplay.end();
    gameplay.world.clear();
    gameplay.gpInfo.fadeOut();
    if (gameplay.performer.animSwitcher) gameplay.performer.animationStopper();
    pauseBoard_.fadeOut([this] { exitGame(); });
}

void Menus::Visit::exitGame() {
    leaveRunBehind();
    exitGameToMenu();
}

void Menus::Visit::gameOverScreen(Gameplay::Fate fate) {
    root_.sound.playEffect("GameOver");
    gameplay.performer.transformationAnimIn();
    gameplay.puppet.burstStars();
    gameplay.multipliers.multiplierReset();
    gameplay.world.coins.stopAnims();
    gameplay.end();
    root_.rateMyApp.incrementEventCounter();
    root_.vx.removeProcess(*this);
    root_.sound.menuMusicChannel.stop();
    gameOverSign_.dropCurtain([this] { gameOverActivate(); });
    awardRun(root_, gameplay.run);
    if (fate == Gameplay::Fate::crashed) root_.sound.playEffect("GameOver");  // twice as loud as a fall
}

void Menus::Visit::gameOverActivate() {
    creditRun(root_, gameplay.run);
    gameOverSign_.show(gameplay.run, root_.state.highScore);
    gameplay.world.clear();
    gameplay.gpInfo.fadeOut();
    leaveRunBehind();
}

void Menus::Visit::leaveRunBehind() {
    gameplay.putBack();
    root_.sound.stopMainMusic();
    root_.sound.playMenuMusic();
    root_.vx.addProcess(*this);
}

}  // namespace brambleroo
