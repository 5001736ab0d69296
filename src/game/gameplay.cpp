/*
 * Plays a run frame by frame and carries it from stage to stage. Each frame tests for a death,
 * moves the character and the world, and then counts distance, raises the speed and looks for the
 * stage's end. A stage that closes opens the sign, whose first cue greets the stage and whose
 * second brings back the counters and the counting of distance. The parts share `run`, so the
 * order of calls within a frame matters. `begin` and `end` bracket a run, and `putBack` restores
 * the state for the menu.
 */
#include "game/gameplay.h"

namespace brambleroo {
namespace {

constexpr Rect actionWindowArea{640, 0, 60, 1500};

constexpr int framesPerSlice = 13;
constexpr int framesPerSpeedUp = 3 * framesPerSlice;
constexpr double unitsAFramePerMetre = 20;  // of speed, for each metre that a slice is worth
constexpr Speeds speedUpStep{2, 2, 1};
constexpr double windowStep = 40.0 / frameRate;

}  // namespace

// The callbacks given to the sign and the buttons hold `this`, so the object has to stay at one
// address for as long as they may be called.
Gameplay::Gameplay(Node& parent, AppRoot& root, Action pauseSelected)
    : root_(root),
      gp(parent),
      world(gp, root.vx, run),
      puppet(world.fgChar, root.vx, root.state.currentSelection),
      actionWindow(gp, actionWindowArea),
      gpInfo(gp, root, run, std::move(pauseSelected)),
      multipliers(world.multiplierLayer, root, run, gpInfo),
      stageSign(gp, root, {.whenIn = [this] { greetStage(); }, .whenOut = [this] { stageStart(); }}),
      gpBC(gp, root, [this](Animal animal) { animalSelected(animal); }),
      performer(puppet, root.sound, root.platform.random),
      character(puppet.gameplayCharacter, performer, world, actionWindow) {
    // It is not there to be seen, but to be tested for overlap by the character.
    actionWindow.visible = false;
    gp.fadesAsOne = true;  // it fades out under the curtain at a death
}

Gameplay::Fate Gameplay::GamePlayIdle() {
    world.bob();
    // Comes before the hit test, because a smash or a dig that starts in this frame already
    // exempts the character from crashing.
    character.actionCheck();
    // A death ends the frame here, before the character moves or the world scrolls.
    if (const Fate fate = hitCheck(); fate != Fate::alive) return fate;
    character.stateCheck();
    world.coins.coinUpdate();
    world.scroll();
    performer.transformationAnimOut();
    performer.gameplayAnimSwitcher();
    world.obstacles.obstacleUpdate();
    multipliers.multiplierMover();
    countDistance();
    speedUp();
    testStageEnd();
    gpBC.showThoseOfStage(run.stageCount);
    ++run.gpCycle;
    ++run.floatCycle;
    return Fate::alive;
}

Gameplay::Fate Gameplay::hitCheck() {
    character.groundCheck();
    // Comes before the crash test, so coins touched in the frame of a death still count.
    pickUpCoins();
    if (character.hitsObstacle()) return Fate::crashed;
    return character.hasFallenOut() ? Fate::fellOut : Fate::alive;
}

void Gameplay::pickUpCoins() {
    // Coins are taken one by one so that each gets its own chime: two at a multiplier of 3 add 6
    // and play two.
    for (int count = world.coins.pickUp(character.hitBox()); count > 0; --count) {
        run.coinCount += multipliers.currentMultiplier();
        gpInfo.writeCoins();
        coinChimes_.playNext(root_.sound);
    }
}

void Gameplay::countDistance() {
    // Due at 13, 26 and 39. `speedUp` sets the count to 0 at 39, so it has to run after this or
    // the third slice would be lost. The upper bound matters because the count goes on while
    // distance is not recorded.
    const bool sliceDue =
        run.gpCycle > 0 && run.gpCycle <= framesPerSpeedUp && run.gpCycle % framesPerSlice == 0;
    if (!run.recordDistance || !sliceDue) return;
    // Speed over `frameRate` is units a frame, and 20 of those are worth a metre. At 50 units a
    // frame, 50 / 20 = 2.5, which the cast cuts to 2.
    run.distance += static_cast<int>(run.speeds.foregroundspeed / frameRate / unitsAFramePerMetre);
    gpInfo.writeDistance();
}

void Gameplay::speedUp() {
    // Tests for less, not for equality, because the count may be well past 39 when recording
    // starts again.
    if (!run.recordDistance || run.gpCycle < framesPerSpeedUp) return;
    // The faster the world comes, the further ahead an action has to begin, so the window moves on
    // with each step.
    actionWindow.x += windowStep;
    run.speeds.backgroundspeed += speedUpStep.backgroundspeed;
    run.speeds.midgroundspeed += speedUpStep.midgroundspeed;
    run.speeds.foregroundspeed += speedUpStep.foregroundspeed;
    run.gpCycle = 0;
}

// A stage that has run its distance closes once all that it put into the world has scrolled away.
void Gameplay::testStageEnd() {
    if (run.distance < run.stage().endDistance) return;
    run.restZone = true;
    if (run.startGame && world.isClear()) GameplayStageComplete();
}

void Gameplay::GameplayStageComplete() {
    // Stays off until the sign has gone, when `stageStart` turns it on again.
    run.recordDistance = false;
    run.gpCycle = 0;
    ++run.stageCount;
    // Drops the speed gained in the last stage and takes the action window back with it.
    setSpeeds(run.stage().speeds);
    gpInfo.fadeOut();
    world.obstacles.obstacleReset();
    world.coins.coinReset();
    createSign();
}

void Gameplay::createSign() {
    multipliers.multiplierPositionReset();
    multipliers.multiplierReset();
    stageSign.open(run.stageCount);
    stageStartOb();
}

void Gameplay::stageStartOb() {
    run.restZone = false;
    run.startGame = true;
}

void Gameplay::greetStage() {
    gpBC.greetStage(run.stageCount);
    buttonCheck();
}

void Gameplay::stageStart() {
    GameplayInfoFadeIn();
    run.recordDistance = true;
}

void Gameplay::GameplayInfoFadeIn() {
    gpInfo.fadeIn();
    writeHud();
}

void Gameplay::GameplayButtonFadeIn() {
    gpBC.fadeIn();
    world.coins.playAnims();
}

void Gameplay::begin() {
    run.distance = 0;
    // The first stage counts distance while its sign is still up. Later stages wait for the sign
    // to leave.
    run.recordDistance = true;
    writeHud();
    puppet.slideToRun();
    gpBC.showThoseOfStage(run.stageCount);
    GameplayButtonFadeIn();
    armButtons(true);
    createSign();
}

void Gameplay::setSpeeds(const Speeds& speeds) {
    run.speeds = speeds;
    actionWindow.x = 0;
}

void Gameplay::buttonCheck() {
    gpBC.showCurrent(performer.choiceChar, run.stageCount);
    // `groundCheck` acts only on running and falling, so this hands the character over to it from
    // any other state: with ground underfoot it lands, and otherwise it drops.
    character.state = Character::State::falling;
}

void Gameplay::freeze() {
    // The sign is not held: its tween and timer go on, so its cues can still arrive during a
    // freeze.
    armButtons(false);
    puppet.gameplayCharacter.stopAnim();
    world.coins.stopAnims();
}

void Gameplay::thaw() {
    armButtons(true);
    puppet.gameplayCharacter.resumeAnim();
    world.coins.playAnims();
}

void Gameplay::end() {
    armButtons(false);
    // A sign left to finish would call `stageStart` and set distance recording going again after
    // the run's end.
    stageSign.cancel();
    gpBC.fadeOut();
}

void Gameplay::putBack() {
    run.stageCount = 1;
    run.coinCount = 0;
    run.startGame = run.recordDistance = false;
    root_.state.aMultPressed = root_.state.a10xPressed = false;
    coinChimes_ = {};
    setSpeeds(menuSpeeds);
    world.restartBobbing();
    world.coins.playAnims();
    multipliers.multiplierPositionReset();

    // Set before `animationStopper`, which puts on the run loop and height of whatever is chosen.
    performer.choiceChar = Animal::jump;
    performer.animationStopper();
    puppet.slideToMenu();
    gpBC.restoreOrder();
    buttonCheck();
}

void Gameplay::animalSelected(Animal animal) {
    // Pressing the current animal only makes it speak: nothing is interrupted and no switch is
    // counted.
    if (animal == performer.choiceChar) return performer.speak();
    character.switchTo(animal);
    // Follows the switch, because it shows the current button by the new `choiceChar`.
    buttonCheck();
    root_.sound.playEffect("ButtonChange");
    addCapped(root_.state.numSwitches, 1);
}

void Gameplay::armButtons(bool armed) {
    gpBC.takesPointer = gpInfo.takesPointer = armed;
}

void Gameplay::writeHud() {
    gpInfo.writeDistance();
    gpInfo.writeCoins();
}

}  // namespace brambleroo
