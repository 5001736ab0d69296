#pragma once

#include "engine/display/scenery_ring.h"

namespace brambleroo {

// A veil over the whole screen. While it is visible it takes the presses of all that lies beneath it.
class ShopDimmer : public Vx_graphic {
public:
    ShopDimmer(Node& parent, Vandrix& vx, std::string name)
        : Vx_graphic(parent, vx, "Dimmer", std::move(name)) {
        x = sceneryLeftEdge;
        setScale(magnification);
    }

private:
    static constexpr double magnification = 8;
};

}  // namespace brambleroo
