/*
 * A press on an animal's button folds the column that is open, if any, and opens that animal's
 * own. Presses are dropped, not queued, until the new column's tags are out. refresh() carries
 * prices and equipped variants from the game state to the tags and the button icons, and runs
 * before each opening.
 */
#include "shop/shop_columns.h"

namespace brambleroo {
namespace {

constexpr Point iconCenter{-10, -35};  // from the button's own

std::string equippedIcon(int animal, const Selection& selection) {
    return AnimalVariant{animal, selection[animal]}.shopIcon();
}

std::string blankButton(int animal) {
    return "gp" + std::string(animalNames[animal]) + "InactiveNoArrow";
}

}  // namespace

ShopColumns::ChooseButton::ChooseButton(Node& parent, Vandrix& vx, const ColumnLayout& layout,
                                        const Selection& selection)
    : Button_Graphic(parent, vx, blankButton(layout.animal), layout.nameOf("Choose")),
      icon(*this, vx, equippedIcon(layout.animal, selection), layout.nameOf("ChooseGraphic")) {
    moveTo(layout.buttonCenter);
    icon.center();
    icon.moveTo(iconCenter);
}

ShopColumns::ShopColumns(Node& parent, AppRoot& root, const TilePressed& tilePressed)
    : root_(root),
      columns_(makeArray<animalCount>(
          [&](std::size_t animal) { return ShopColumn(parent, root, columnLayouts[animal], tilePressed); })),
      buttons_(makeArray<animalCount>([&](std::size_t animal) {
          return ChooseButton(parent, root.vx, columnLayouts[animal], root.state.currentSelection);
      })) {
    for (int animal = 0; animal < animalCount; ++animal) {
        buttonListeners_.add(buttons_[animal].pressed.connect([this, animal] { tweenButton(animal); }));
    }
}

void ShopColumns::refresh() {
    const GameState& state = root_.state;
    for (int animal = 0; animal < animalCount; ++animal) {
        columns_[animal].showPrices(state.characterCosts[animal], state.currentSelection[animal]);
        buttons_[animal].icon.relink(equippedIcon(animal, state.currentSelection));
    }
}

void ShopColumns::tweenButton(int animal) {
    // Before the first press currentButton_ is empty and equals no index, so even animal 0 gets
    // through.
    if (chainRunning_ || currentButton_ == animal) return;
    root_.sound.playEffect("ButtonChange");
    root_.sound.playEffect("CustomizePopOut");
    opening.emit();
    refresh();
    // Must read currentButton_ before it is overwritten below. The fold is not waited for: its 0.2
    // + 0.25 seconds run beside the opening's 0.25 + 0.2.
    if (currentButton_) columns_[*currentButton_].fold();
    currentButton_ = animal;
    chainRunning_ = true;
    columns_[animal].open([this] { chainRunning_ = false; });
}

}  // namespace brambleroo
