#pragma once

#include <array>

#include "engine/display/sprites.h"
#include "game/boards/notice.h"
#include "game/boards/widgets.h"
#include "game/rules/run_state.h"

namespace brambleroo {

// The end of a run: a curtain falls over the play layer, and lifts again behind the sign with the run's
// figures. The first press on either button sends the sign away.
class GameOverSign {
public:
    struct Choices {
        Action restartSelected;
        Action exitSelected;
    };

    // `playLayer` fades out under the curtain.
    GameOverSign(Node& parent, AppRoot& root, Node& playLayer, const Choices& choices);

    // The curtain takes every press until it lifts.
    void dropCurtain(Action whenDown);

    // Lifts the curtain as the sign fades in.
    void show(const RunState& run, double highScore);

    // From the showing until a button is pressed.
    bool shown() const { return goButtons_.takesPointer; }
    // Beneath the sign. It stays until it has faded, over the next run too.
    Notice& notice() { return notice_; }

private:
    struct Bolts : Vx_animSprite {
        Bolts(Node& parent, Vandrix& vx, Point place, double facing);
    };

    Action leavingFor(Action action);
    void makeInvisible();

    Prop go_;
    FadingLayer goButtons_;
    Prop gameOverSign_;
    std::array<Bolts, 2> bolts_;
    Prop title_;
    Label distanceText_;
    Label coinText_;
    Label highScoreLabel_;
    Label highScoreText_;
    PushButton playSmall_;
    PushButton exitButton_;
    Notice notice_;
    Tween playLayerFade_;
    Tween curtainFade_;
};

}  // namespace brambleroo
