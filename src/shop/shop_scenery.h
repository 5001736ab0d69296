#pragma once

#include "engine/display/scenery_ring.h"
#include "shop/shop_dimmer.h"

namespace brambleroo {

// The run's landscape, dimmed, drifting by behind the shop.
class ShopScenery {
public:
    ShopScenery(Node& parent, Vandrix& vx);

    // One frame.
    void scroll();

private:
    void foldDimmerIntoScenery();

    SceneryRing<4> omBackground_;
    SceneryRing<4> omMidground_;
    SceneryRing<6> omForeground_;
    ShopDimmer omDimmer_;
};

}  // namespace brambleroo
