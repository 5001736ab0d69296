#pragma once

#include <memory>

#include "shell/app_root.h"

namespace brambleroo {

// The screen of the main menu and the run. The two share one landscape and one character, and turn into
// each other without loading.
class Menus : public Screen {
public:
    class Visit;  // all that the screen shows; dropping it is the whole teardown

    explicit Menus(AppRoot& root);
    ~Menus() override;

    void activate() override;
    void deactivate() override;

    // Null while another screen is up.
    Visit* visit() { return visit_.get(); }
    const Visit* visit() const { return visit_.get(); }

private:
    AppRoot& root_;
    std::unique_ptr<Visit> visit_;
};

}  // namespace brambleroo
