/*
 * Each frame, `idle` either moves the menu's scenery or lets `gameplay` step and acts on the fate
 * it returns. Button callbacks switch between menu, run, pause and game over. Leaving the process
 * list stops the frames, so a road that removes this visit has to lead to `continueGame` or
 * `leaveRunBehind`, which put it back. `gameState_` stays at gameplay behind the game-over sign,
 * so `GamePlayIdle` goes on there.
 */
#include "game/menus_visit.h"

#include "game/rules/crediting.h"

namespace brambleroo {

// The boards, the showcase and the intro take parts of `gameplay`, so it must stay declared ahead
// of them: members are built in declaration order.
MenusVisit::MenusVisit(AppRoot& root)
    : gameplay(root.screenLayer, root, [this] { pauseSelected(); }),
      root_(root),
      pauseBoard_(gameplay.gp, root,
                  {.resume = [this] { pausePlaySelected(); }, .exit = [this] { pauseExitSelected(); }}),
      gameOverSign_(
          root.screenLayer, root, gameplay.gp,
          {.restartSelected = [this] { beginRun(); }, .exitSelected = [this] { exitGameToMenu(); }}),
      mainMenu_(root.screenLayer, root, [this] { runClick(); }),
      showcase_(gameplay.puppet),
      intro_(root.platform.timeline, gameplay.world) {
    root_.vx.addProcess(*this);

    // The loading screen's cover takes every press for longer than this fade, so nothing cuts it short.
    mainMenu_.enter([this] { intro_.startBackground(); });
}

void MenusVisit::idle() {
    tellOfSaving();
    if (gameState_ == Mode::mainMenu) return MainMenuIdle();
    const Gameplay::Fate fate = gameplay.GamePlayIdle();
    if (fate != Gameplay::Fate::alive) gameOverScreen(fate);
}

void MenusVisit::MainMenuIdle() {
    showcase_.step();
    gameplay.world.bob();
    mainMenu_.menuFloat(gameplay.run.floatCycle);
    gameplay.world.scroll();
    ++gameplay.run.floatCycle;
    mainMenu_.reportArcadeSignIn();
}

void MenusVisit::runClick() {
    gameState_ = Mode::gameplay;
    mainMenu_.leave();
    // Must precede `beginRun`, which starts at whatever speeds stand. For stage 1 the midground
    // goes from the menu's 150 to 200.
    gameplay.setSpeeds(gameplay.run.stage().speeds);
    beginRun();
    gameplay.buttonCheck();
    gameplay.performer.transformationAnimIn();
}

void MenusVisit::beginRun() {
    root_.sound.stopMenuMusic();
    root_.sound.playInitalSoundOnChannel();
    gameplay.begin();
}

void MenusVisit::exitGameToMenu() {
    gameState_ = Mode::mainMenu;
    gameplay.run.distance = 0;
    showcase_.restart();
    mainMenu_.enter();
}

void MenusVisit::pauseSelected() {
    root_.vx.removeProcess(*this);
    gameplay.freeze();
    pauseBoard_.pauseActivate();
}

void MenusVisit::pausePlaySelected() {
    // Frames resume only from the callback, so the world stands still while the board slides out.
    pauseBoard_.slideOut([this] { continueGame(); });
}

void MenusVisit::continueGame() {
    gameplay.thaw();
    root_.vx.addProcess(*this);
}

void MenusVisit::pauseExitSelected() {
    root_.sound.initialChannel.stop();
    root_.sound.initialTrackChannel.stop();
    gameplay.end();
    gameplay.world.clear();
    gameplay.gpInfo.fadeOut();
    if (gameplay.performer.animSwitcher) gameplay.performer.animationStopper();
    // No frame runs during the fade; `exitGame` then puts the visit back on the list.
    pauseBoard_.fadeOut([this] { exitGame(); });
}

void MenusVisit::exitGame() {
    leaveRunBehind();
    exitGameToMenu();
}

void MenusVisit::gameOverScreen(Gameplay::Fate fate) {
    root_.sound.playEffect("GameOver");
    gameplay.performer.transformationAnimIn();
    gameplay.puppet.burstStars();
    gameplay.multipliers.multiplierReset();
    root_.rateMyApp.incrementEventCounter();
    root_.vx.removeProcess(*this);
    gameplay.world.coins.stopAnims();
    root_.sound.menuMusicChannel.stop();
    reset();
    if (fate == Gameplay::Fate::crashed) root_.sound.playEffect("GameOver");  // twice as loud as a fall
}

// `end` leaves the run's figures standing, which `awardRun` reads here and `creditRun` and the
// sign read after the curtain. `putBack` has to wait until then.
void MenusVisit::reset() {
    gameOverSign_.dropCurtain([this] { gameOverActivate(); });
    gameplay.gpBC.restoreOrder();
    gameplay.end();
    awardRun(root_, gameplay.run);
}

void MenusVisit::gameOverActivate() {
    // Credited first, so that the sign gets a high score that already includes this run.
    creditRun(root_, gameplay.run);
    gameOverSign_.show(gameplay.run, root_.state.highScore);
    gameplay.world.clear();
    gameplay.gpInfo.fadeOut();
    leaveRunBehind();
}

// On the menu or the game-over sign, whichever is up and not covered, never in a run.
void MenusVisit::tellOfSaving() {
    if (root_.loadingScreen.switching() || root_.pibbit().covering()) return;
    Notice* notice = gameState_ == Mode::mainMenu ? &mainMenu_.notice()
                     : gameOverSign_.shown()      ? &gameOverSign_.notice()
                                                  : nullptr;
    if (!notice || notice->showing()) return;
    // Taken last, when a notice is free to show it, so no text is used up during a run or behind a
    // cover.
    if (const std::string text = root_.savingNotices.take(); !text.empty()) notice->show(text);
}

void MenusVisit::leaveRunBehind() {
    gameplay.putBack();
    root_.sound.stopMainMusic();
    root_.sound.playMenuMusic();
    root_.vx.addProcess(*this);
}

}  // namespace brambleroo
