#pragma once

#include <functional>
#include <optional>

#include "network/login/login_page.h"

namespace brambleroo {

// The arcade while it is open: a dimmed screen, a way out, and "LOADING..." until its first page stands.
class Overlay : public Node {
public:
    // `close` destroys the overlay.
    Overlay(Node& parent, Timeline& timeline, PicturePtr exitButtonImage, std::function<void()> close);

    void startLoginPage(Platform& platform, ServerLink& link, SavedLogin& login, GameSync& sync);

private:
    look::Dimmer dimmer_{*this};
    look::ExitButton exitButton_;
    look::Panel initialScreenSprite_;
    TextField loadingText_;
    std::optional<LoginPage> loginPage_;
};

}  // namespace brambleroo
