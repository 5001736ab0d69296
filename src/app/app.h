#pragma once

#include "game/menus.h"
#include "network/pibbit.h"
#include "shell/app_root.h"
#include "shop/options_menu.h"

namespace brambleroo {

// The whole game on a platform. It starts with the platform's next frame.
struct App {
    explicit App(Platform& platform, const EngineSettings& engineSettings = {})
        : root(platform, engineSettings) {
        root.plugIn(menus, optionsmenu, pibbit);
    }

    AppRoot root;
    Menus menus{root};
    OptionsMenu optionsmenu{root};
    Pibbit pibbit{root};
};

}  // namespace brambleroo
