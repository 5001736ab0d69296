#pragma once

#include <array>

#include "game/boards/widgets.h"
#include "platform/motion/timer.h"

namespace brambleroo {

// A line or two that show for a moment and fade, for what the player should know but need not answer.
class Notice {
public:
    // The text is centred on `place`, in the parent's units.
    Notice(Node& parent, AppRoot& root, Point place);

    // Two lines, parted by "\n", are set smaller to keep to about the room of one, and a longer text shows
    // for longer. A line too long for the room loses its middle to "...", and a character that the lettering
    // lacks shows as "?". Shows from the start again when it is already showing.
    void show(std::string_view text);

    // From the start of a showing until it has faded.
    bool showing() const { return layer_.visible; }

private:
    FadingLayer layer_;
    Label line_;
    std::array<Label, 2> pair_;
    Timer hold_;
};

}  // namespace brambleroo
