#pragma once

#include <memory>

#include "shell/app_root.h"

namespace brambleroo {

class ShopVisit;

// The screen of the shop and the options. It outlasts its visits, because a spend of arcade points may end
// after the player has left, and the coins are theirs all the same.
class OptionsMenu : public ShopScreen {
public:
    explicit OptionsMenu(AppRoot& root);
    ~OptionsMenu() override;

    void activate() override;
    void deactivate() override;

    void buyWith1000PibbitPoints() override;
    void buyWith2000PibbitPoints() override;
    void purchaseFailed() override;

private:
    void credit(int coins);
    void soundEndOfSpend();

    AppRoot& root_;
    std::unique_ptr<ShopVisit> visit_;
};

}  // namespace brambleroo
