#include "game/boards/game_over_sign.h"

#include "engine/display/scenery_ring.h"

namespace brambleroo {
namespace {

constexpr Motion playLayerOut{Property::alpha, 1, 0, 0.2};
constexpr Motion curtainDown{Property::alpha, 0, 1, 0.2, easing::regularIn};
constexpr Motion curtainUp{Property::alpha, 1, 0, 1, easing::regularIn};
constexpr double signFadeSeconds = 1;
constexpr double middle = 380;                    // of the sign
constexpr double noticeX = 1024, noticeY = 1300;  // on the ground beneath the sign

}  // namespace

GameOverSign::GameOverSign(Node& parent, AppRoot& root, Node& playLayer, const Choices& choices)
    : go_(parent, root.vx, "goScreen", {sceneryLeftEdge, 0}),
      goButtons_(parent, root.platform.timeline, signFadeSeconds),
      gameOverSign_(goButtons_, root.vx, "mnSign0", {boardX, 0}),
      bolts_{Bolts(gameOverSign_, root.vx, {-306, 80}, 1), Bolts(gameOverSign_, root.vx, {1066, 80}, -1)},
      title_(gameOverSign_, root.vx, "mnGameOver", {-50, 150}),
      distanceText_(gameOverSign_, root.vx, {"gpStageFont", 1200, 0.75}, {middle, 355}),
      coinText_(gameOverSign_, root.vx, {"gpStageFont", 1200, 0.5}, {middle, 530}),
      highScoreLabel_(gameOverSign_, root.vx, {"gpStageMessageFont", 500, 0.75}, {middle, 665},
                      "High Score:"),
      highScoreText_(gameOverSign_, root.vx, {"gpStageFont", 1500, 0.4}, {middle, 742}),
      playSmall_(gameOverSign_, root, {"playSmall", "mnPlaySmall", {490, 975}},
                 leavingFor(choices.restartSelected)),
      exitButton_(gameOverSign_, root, {"exitButton", "mnExit", {215, 980}},
                  leavingFor(choices.exitSelected)),
      notice_(parent, root, {noticeX, noticeY}),
      playLayerFade_(root.platform.timeline, playLayer, playLayerOut),
      curtainFade_(root.platform.timeline, go_, curtainDown) {
    go_.visible = false;
}

void GameOverSign::dropCurtain(Action whenDown) {
    go_.visible = go_.takesPointer = true;
    playLayerFade_.start();
    curtainFade_.start(curtainDown, std::move(whenDown));
}

void GameOverSign::show(const RunState& run, double highScore) {
    coinText_.setText("$" + std::to_string(run.coinCount));
    distanceText_.setText(inMetres(run.distance));
    highScoreText_.setText(inMetres(highScore));
    for (Bolts& bolts : bolts_) bolts.playAnim();
    goButtons_.fadeIn();
    goButtons_.takesPointer = true;
    playLayerFade_.playBack();
    go_.takesPointer = false;
    curtainFade_.start(curtainUp);
}

Action GameOverSign::leavingFor(Action action) {
    return [this, action = std::move(action)] {
        goButtons_.takesPointer = false;
        goButtons_.fadeOut([this] { makeInvisible(); });
        action();
    };
}

void GameOverSign::makeInvisible() {
    for (Bolts& bolts : bolts_) bolts.stopAnim();
    goButtons_.visible = go_.visible = false;
}

GameOverSign::Bolts::Bolts(Node& parent, Vandrix& vx, Point place, double facing)
    : Vx_animSprite(parent, vx, vx.animSprite("mnGameOverBolts")) {
    moveTo(place);
    scaleX = facing;
}

}  // namespace brambleroo
