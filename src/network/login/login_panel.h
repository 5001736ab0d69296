#pragma once

#include "network/login/login_groups.h"

namespace brambleroo {

// The masthead over one of three forms, and the buttons that lead from one form to another.
class LoginPanel : public look::Panel {
public:
    LoginPanel(Node& parent, Platform& platform, PicturePtr mastheadPicture);

    // Stops taking input and slides up to where the main page has its header.
    void slideAway(std::function<void()> whenThere);

    // Leaves the masthead alone on the panel.
    void hideGroups() { showOnly(nullptr); }

    Bitmap masthead;
    SignInGroup signInGroup;
    CreateAccountGroup createAccountGroup;
    ForgotPasswordGroup forgotPasswordGroup;

private:
    std::function<void()> switching(LoginGroup& from, LoginGroup& to);
    void showOnly(const LoginGroup* shown);

    Tween slideX_;
    Tween slideY_;
    Handle termsClick_;
};

}  // namespace brambleroo
