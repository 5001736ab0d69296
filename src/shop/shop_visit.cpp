/*
 * Once registered as a process, a visit drifts its scenery and bobs its arrows in idle(), while a
 * pressed tile leads to buyAnimal(), which changes the game state, saves it and refreshes what
 * shows.
 */
#include "shop/shop_visit.h"

#include <utility>

namespace brambleroo {

ShopVisit::ShopVisit(AppRoot& root) : root_(root) {
    omStill_.keptWhileItMoves = true;
    root.vx.addProcess(*this);
}

void ShopVisit::refresh() {
    topRow_.showBalance(root_.state.playerCoins);
    columns_.refresh();
}

void ShopVisit::idle() {
    scenery_.scroll();
    hint_.arrowUpdate();
}

void ShopVisit::tilePressed(AnimalVariant choice) {
    root_.sound.playEffect("ButtonClick");
    buyAnimal(choice);
}

// An owned variant costs nothing, so equipping it is buying it again.
void ShopVisit::buyAnimal(AnimalVariant choice) {
    GameState& state = root_.state;
    int& price = state.characterCosts[choice.animal][choice.variant - 1];
    if (state.playerCoins < price) return topRow_.offerMoreCoins();
    // Takes the old price and leaves 0 in the game state, which marks the variant as owned: 500
    // coins and a price of 200 become 300 and 0.
    state.playerCoins -= std::exchange(price, 0);
    state.currentSelection[choice.animal] = choice.variant;
    root_.saveSharedObjects();
    refresh();
}

}  // namespace brambleroo
