#pragma once

#include "shell/app_root.h"

namespace brambleroo {

// The screen of the main menu and the run.
class Menus : public Screen {
public:
    explicit Menus(AppRoot&) {}

    void activate() override {}
    void deactivate() override {}
};

}  // namespace brambleroo
