/*
 * Opening the screen builds a visit and closing it destroys that visit, while a purchase is
 * credited to the game state whether or not a visit exists. Both bundles share one path, credit().
 */
#include "shop/options_menu.h"

#include "shop/coin_bundles.h"
#include "shop/shop_visit.h"

namespace brambleroo {

OptionsMenu::OptionsMenu(AppRoot& root) : root_(root) {}

OptionsMenu::~OptionsMenu() = default;

void OptionsMenu::activate() {
    visit_ = std::make_unique<ShopVisit>(root_);
}

void OptionsMenu::deactivate() {
    root_.sound.deactivate();
    visit_.reset();
}

void OptionsMenu::buyWith1000PibbitPoints() {
    credit(smallBundle.coins);
}

void OptionsMenu::buyWith2000PibbitPoints() {
    credit(largeBundle.coins);
}

// The arcade tells the player why.
void OptionsMenu::purchaseFailed() {
    soundEndOfSpend();
}

void OptionsMenu::credit(int coins) {
    soundEndOfSpend();
    // Comes first because the achievement report, the refresh and the save below all work from the
    // new total.
    addCapped(root_.state.playerCoins, coins);
    root_.gameCenterObject.reportReached(coinAchievements, root_.state.playerCoins);
    if (visit_) visit_->refresh();
    root_.saveSharedObjects();
}

void OptionsMenu::soundEndOfSpend() {
    if (visit_) root_.sound.playEffect("CustomizePopOut");
}

}  // namespace brambleroo
