#pragma once

#include "game/boards/widgets.h"
#include "platform/motion/timer.h"

namespace brambleroo {

// The sign that opens every stage: it slides down, holds for two seconds and slides up again, while the run
// goes on behind it. A pause does not hold it.
class StageSign {
public:
    struct Cues {
        Action whenIn;
        Action whenOut;
    };

    StageSign(Node& parent, AppRoot& root, Cues cues);

    void open(int stage);

    // Takes it away at once, and neither cue follows.
    void cancel();

private:
    void tweenStageSignIn();
    void stageSignTimerStart();
    void tweenStageSignOut();

    AppRoot& root_;
    Cues cues_;
    Prop stageSign_;
    Label stageNumberText_;
    Prop stageStageText_;
    Prop stageGraphic_;
    Tween slide_;
    Timer stageSignTimer_;
};

}  // namespace brambleroo
