#pragma once

#include "game/boards/widgets.h"
#include "shell/sound_toggle.h"

namespace brambleroo {

// The board that comes down over a paused run: resume, exit, and the music and effects switches.
class PauseBoard {
public:
    struct Choices {
        Action resume;
        Action exit;
    };

    PauseBoard(Node& parent, AppRoot& root, const Choices& choices);

    void pauseActivate();

    // The two ways to leave. It takes no press on its way out.
    void slideOut(Action whenGone);
    void fadeOut(Action whenGone);

private:
    void leave(const Motion& motion, Action whenGone);

    Prop pauseScreen_;
    Prop pauseText_;
    PushButton pausePlay_;
    PushButton pauseExit_;
    SoundToggle pauseMusic_;
    SoundToggle pauseSound_;
    Tween pauseTween_;
};

}  // namespace brambleroo
