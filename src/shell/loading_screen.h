#pragma once

#include <map>
#include <optional>

#include "engine/assets/load_states.h"
#include "engine/display/graphic.h"
#include "shell/screen.h"

namespace brambleroo {

// The only way from one screen to another: it covers the stage in ten frames, takes the outgoing screen
// down, loads, builds the incoming one and fades away. The cover takes every press while it is there.
class LoadingScreen : public Node, private Process {
public:
    LoadingScreen(Node& parent, Vandrix& vx) : Node(parent), vx_(vx) {}

    void addScreen(LoadState state, Screen& screen) { screens_[state] = &screen; }

    // Ignored while another switch is under way.
    void activate(LoadState outgoingState, LoadState incomingState);

    // Leaves whichever screen is up for the bounce screen, after any switch that is under way.
    void bounce();

    bool switching() const { return cover_.has_value(); }

    // The screen that is built; none between two.
    LoadState currentState() const { return currentState_; }

private:
    struct Cover {
        Cover(Node& parent, Vandrix& vx);

        Vx_graphic loadingScreen;
        Vx_graphic loadingBar;
    };

    void idle() override;
    void leaveOutgoing();
    void moveBar();
    void enterIncoming();
    void deactivate();

    Vandrix& vx_;
    std::map<LoadState, Screen*> screens_;
    std::optional<Cover> cover_;
    LoadState outgoingState_ = LoadState::none;
    LoadState incomingState_ = LoadState::none;
    LoadState currentState_ = LoadState::none;
    int cycle_ = 0;
    bool newStateLoaded_ = false;
    bool bounceWaiting_ = false;
};

}  // namespace brambleroo
