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

    void startLoginPage(MainPageContext context, GameSync& sync);

    // Null until a sign-in has opened it.
    MainPage* mainPage() const { return loginPage_ ? loginPage_->mainPage() : nullptr; }

private:
    look::Dimmer dimmer_{*this};
    look::ExitButton exitButton_;
    look::Panel initialScreenSprite_;
    TextField loadingText_;
    std::optional<LoginPage> loginPage_;
};

}  // namespace brambleroo
