#pragma once

#include <memory>

#include "shell/app_root.h"

namespace brambleroo {

class MenusVisit;

// The screen of the main menu and the run. The two share one landscape and one character, and turn into
// each other without loading.
class Menus : public Screen {
public:
    explicit Menus(AppRoot& root);
    ~Menus() override;

    void activate() override;
    void deactivate() override;

    // All that the screen shows: dropping it is the whole teardown. Null while another screen is up.
    MenusVisit* visit() { return visit_.get(); }
    const MenusVisit* visit() const { return visit_.get(); }

private:
    AppRoot& root_;
    std::unique_ptr<MenusVisit> visit_;
};

}  // namespace brambleroo
