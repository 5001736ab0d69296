#pragma once

#include <functional>
#include <optional>

#include "network/login/login_forms.h"

namespace brambleroo {

// The first page of the arcade. It builds itself when its masthead has arrived, signs the player in, and
// hands over to the main page.
class LoginPage : public Node {
public:
    struct Listener {
        std::function<void()> built;
        std::function<void()> handingOver;
    };

    LoginPage(Node& parent, Platform& platform, ServerLink& link, SavedLogin& login, GameSync& sync,
              Listener listener);

private:
    void activate(PicturePtr masthead);
    void mainPageActivate(const LoginReply& account);
    void mainPageReadyGo();

    Platform& platform_;
    ServerLink& link_;
    SavedLogin& login_;
    GameSync& sync_;
    Listener listener_;
    Handle mastheadDownload_;
    std::optional<LoginPanel> panel_;
    std::optional<LoginForms> forms_;
};

}  // namespace brambleroo
