#include "game/boards/hud.h"

namespace brambleroo {
namespace {

constexpr double fadeSeconds = 1;
constexpr Label::Style distanceStyle{"gpStageFont", 1000, 0.5};
constexpr Label::Style coinStyle{"gpStageFont", 1000, 0.5, Label::Justification::right};
constexpr std::array coinIcons{"gpBigCoin", "BigCoin2x", "BigCoin3x", "BigCoin4x", "BigCoin5x"};

}  // namespace

Hud::Hud(Node& parent, AppRoot& root, const RunState& run, Action pauseSelected)
    : FadingLayer(parent, root.platform.timeline, fadeSeconds),
      run_(run),
      infoBackground_(*this, root.vx, "gpTopBar", {1404, 0}),
      bigCoin_(*this, root.vx, coinIcons.front(), {1760, 172}),
      coinTextBox_(*this, root.vx, coinStyle, {bigCoin_.x, 190}),
      distanceBox_(*this, root.vx, distanceStyle, {1633, 58}),
      pauseButton_(*this, root, {"pauseButton", "gpPause", {1952, 118}}, std::move(pauseSelected)) {
    x = root.vx.screenRatioOffsetTopOrLeft;

    // The multipliers pass under the bar.
    infoBackground_.takesPointer = bigCoin_.takesPointer = false;
    coinTextBox_.takesPointer = distanceBox_.takesPointer = false;
}

void Hud::writeDistance() {
    distanceBox_.setText(inMetres(run_.distance));
}

void Hud::writeCoins() {
    coinTextBox_.setText(std::to_string(run_.coinCount));
}

void Hud::showCoinValue(int value) {
    bigCoin_.relink(coinIcons[value - 1]);
}

}  // namespace brambleroo
