/*
 * Drives a screen switch as a small state machine that idle() steps once a frame. activate()
 * raises the cover and registers the process, the cycle count leads through covering, loading and
 * fading, and deactivate() undoes both. The cover's presence marks a running switch, so removing
 * it lets the next one start.
 */
#include "shell/loading_screen.h"

#include "engine/vandrix.h"

namespace brambleroo {
namespace {

constexpr int coveringFrames = 10;
constexpr double alphaDelta = -0.07;  // a frame, once the new screen stands
constexpr double pictureX = -476;
constexpr Point barStart{-3000, 1100};
constexpr double barEasing = 5;  // it closes a fifth of its gap each frame

}  // namespace

LoadingScreen::Cover::Cover(Node& parent, Vandrix& vx)
    : loadingScreen(parent, vx, "LoadingScreen"), loadingBar(parent, vx, "LoadingBar") {
    loadingScreen.x = pictureX;
    loadingBar.moveTo(barStart);
}

void LoadingScreen::activate(LoadState outgoingState, LoadState incomingState) {
    if (switching()) return;
    cover_.emplace(*this, vx_);
    outgoingState_ = outgoingState;
    incomingState_ = incomingState;
    newStateLoaded_ = false;
    alpha = 0.02;
    cycle_ = 0;
    vx_.addProcess(*this);
}

// While a switch is under way activate() returns at once, so the flag keeps the request until
// deactivate() calls here again; by then the cover is gone and the flag clears.
void LoadingScreen::bounce() {
    bounceWaiting_ = switching();
    activate(currentState_, LoadState::tempstate);
}

void LoadingScreen::idle() {
    const int cycle = cycle_++;
    if (cycle <= coveringFrames) {
        alpha = 1.0 * cycle / coveringFrames;
        if (cycle == coveringFrames) leaveOutgoing();
        return;
    }
    // Fading starts the frame after the new screen is built: from 1, fourteen steps leave 0.02 and
    // the fifteenth goes below zero, which ends the switch.
    if (newStateLoaded_) alpha += alphaDelta;
    moveBar();
    if (vx_.loader.loadingProgress() == 1 && !newStateLoaded_) enterIncoming();
    if (alpha < 0) deactivate();
}

void LoadingScreen::leaveOutgoing() {
    currentState_ = LoadState::none;
    if (outgoingState_ != LoadState::none) screens_.at(outgoingState_)->deactivate();
    vx_.changeLoadState(incomingState_);
}

void LoadingScreen::moveBar() {
    const double travel = stageSize.width - vx_.screenRatioOffsetTopOrLeft;
    const double loadingBarTargetX = barStart.x + travel * vx_.loader.loadingProgress();
    cover_->loadingBar.x += (loadingBarTargetX - cover_->loadingBar.x) / barEasing;
}

void LoadingScreen::enterIncoming() {
    newStateLoaded_ = true;
    currentState_ = incomingState_;
    if (incomingState_ != LoadState::none) screens_.at(incomingState_)->activate();
}

void LoadingScreen::deactivate() {
    vx_.removeProcess(*this);
    cover_.reset();
    if (bounceWaiting_) bounce();
}

}  // namespace brambleroo
