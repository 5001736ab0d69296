#pragma once

#include "shell/app_root.h"

namespace brambleroo {

// The screen of the shop and the options.
class OptionsMenu : public ShopScreen {
public:
    explicit OptionsMenu(AppRoot&) {}

    void activate() override {}
    void deactivate() override {}
    void buyWith1000PibbitPoints() override {}
    void buyWith2000PibbitPoints() override {}
    void purchaseFailed() override {}
};

}  // namespace brambleroo
