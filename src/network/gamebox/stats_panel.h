#pragma once

#include <string_view>

#include "network/look/shapes.h"

namespace brambleroo {

// "GAME STATS", on the right of a game's card.
class StatsPanel : public Node {
public:
    StatsPanel(Node& parent, std::string_view statistics);

    // The panel turns dark, not see-through.
    void fade(double strength) { front_.alpha = strength; }

private:
    Shape back_;
    Node front_{*this};
    look::Shadow shadow_;
    Shape face_;
    look::Label heading_;
    Shape rule_;
    look::Label lines_;
};

}  // namespace brambleroo
