#include "shell/temp_state.h"

#include "shell/app_root.h"

namespace brambleroo {

void TempState::activate() {
    root_.resetSelection();
    root_.sound.returnToMenuMusic();  // the reset may have come in the middle of a run
    root_.vx.addProcess(*this);
}

void TempState::deactivate() {
    root_.vx.removeProcess(*this);
    cycle_ = 0;
}

void TempState::idle() {
    constexpr int framesShown = 30;
    if (cycle_++ == framesShown) root_.loadingScreen.activate(LoadState::tempstate, LoadState::menus);
}

}  // namespace brambleroo
