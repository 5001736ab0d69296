#pragma once

#include "game/boards/widgets.h"
#include "platform/motion/timer.h"

namespace brambleroo {

// One line that shows for a moment and fades, for what the player should know but need not answer.
class Notice {
public:
    // The line is centred on `place`, in the parent's units.
    Notice(Node& parent, AppRoot& root, Point place);

    // Shows from the start again when it is already showing.
    void show(std::string_view text);

private:
    FadingLayer layer_;
    Label line_;
    Timer hold_;
};

}  // namespace brambleroo
