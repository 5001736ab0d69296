#pragma once

#include <optional>

#include "engine/display/button_graphic.h"
#include "shop/shop_column.h"

namespace brambleroo {

// The four columns and the buttons that open them. One is open at a time, and once one is, one always is.
class ShopColumns : Pinned {
public:
    ShopColumns(Node& parent, AppRoot& root, const TilePressed& tilePressed);

    // Brings the tags, and the animals on the buttons, up to date with the game state.
    void refresh();

    Signal<> opening;

private:
    // It wears the animal's equipped variant.
    struct ChooseButton : Button_Graphic {
        ChooseButton(Node& parent, Vandrix& vx, const ColumnLayout& layout, const Selection& selection);

        Vx_graphic icon;
    };

    void tweenButton(int animal);

    AppRoot& root_;
    std::array<ShopColumn, animalCount> columns_;
    std::array<ChooseButton, animalCount> buttons_;
    std::optional<int> currentButton_;  // the animal whose column is open or opening
    bool chainRunning_ = false;         // from a press until that column's tags are out
    Handles buttonListeners_;
};

}  // namespace brambleroo
