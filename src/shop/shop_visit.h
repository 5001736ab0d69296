#pragma once

#include "shop/coins_sign.h"
#include "shop/shop_columns.h"
#include "shop/shop_hint.h"
#include "shop/shop_scenery.h"
#include "shop/shop_top_row.h"

namespace brambleroo {

// One visit to the shop: all that shows, moves and listens, bottom to top. Destroying it ends all of that,
// wherever it stands. The shop's assets must be loaded.
class ShopVisit : private Process {
public:
    explicit ShopVisit(AppRoot& root);

    // Brings the balance, the tags and the equipped animals up to date with the game state.
    void refresh();

private:
    void idle() override;
    void tilePressed(AnimalVariant choice);
    void buyAnimal(AnimalVariant choice);

    AppRoot& root_;
    Node omContainer_{root_.screenLayer, "omContainer"};
    ShopScenery scenery_{omContainer_, root_.vx};
    // What stands still over the drifting scenery: kept, it is drawn again only when it would look otherwise.
    Node omStill_{omContainer_, "omStill"};
    ShopTopRow topRow_{omStill_, root_, [this] { coinsSign_.show(); }};
    ShopColumns columns_{omStill_, root_, [this](AnimalVariant choice) { tilePressed(choice); }};
    ShopHint hint_{omStill_, omContainer_, root_.vx};
    CoinsSign coinsSign_{omContainer_, root_};
    Handle columnOpening_ = columns_.opening.connect([this] { hint_.removeArrows(); });
    Handle progressReplaced_ = root_.progressReplaced.connect([this] { refresh(); });
};

}  // namespace brambleroo
