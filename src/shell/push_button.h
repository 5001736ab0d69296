#pragma once

#include <functional>

#include "engine/display/button_graphic.h"
#include "shell/app_root.h"

namespace brambleroo {

struct ButtonLayout {
    const char* name;
    const char* picture;
    Point center;
};

// A button that answers a press with the click, the press feedback and then its action.
class PushButton : public Button_Graphic {
public:
    PushButton(Node& parent, AppRoot& root, const ButtonLayout& layout, std::function<void()> action);

    // As if the player had pressed it.
    void press();

private:
    Sound& sound_;
    std::function<void()> action_;
    Handle listener_ = pressed.connect([this] { press(); });
};

}  // namespace brambleroo
