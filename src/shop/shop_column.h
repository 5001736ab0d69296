#pragma once

#include <functional>

#include "platform/motion/tween.h"
#include "shell/app_root.h"
#include "shop/price_tag.h"

namespace brambleroo {

using TilePressed = std::function<void(AnimalVariant)>;

// One animal's four variants, each a tile with a price tag. It starts folded, which shows nothing and
// takes no presses.
class ShopColumn : Pinned {
public:
    ShopColumn(Node& parent, AppRoot& root, const ColumnLayout& layout, const TilePressed& tilePressed);

    // Grows out of its button, then unfolds its tags.
    void open(std::function<void()> whenTagsAreOut);

    // Folds its tags, then sinks back.
    void fold();

    void showPrices(const std::array<int, variantCount>& prices, int equippedVariant);

private:
    void place(const ColumnLayout& layout);
    void costTween(std::function<void()> whenTagsAreOut);
    void columnReverse();

    Sound& sound_;
    Node container_;
    Vx_graphic background_;
    Node priceBoxContainer_{background_};
    std::array<PriceTag, variantCount> tags_;
    std::array<Vx_graphic, variantCount> highlighters_;
    std::array<Vx_graphic, variantCount> tiles_;
    Vx_graphic topper_;
    Tween scaleTween_;
    Tween positionTween_;
    Tween priceBoxTween_;
    Handles tileListeners_;
};

}  // namespace brambleroo
