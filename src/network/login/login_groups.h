// The controls of the sign-in panel's three forms. What they do is the page's business.
#pragma once

#include <string>
#include <string_view>

#include "network/look/button.h"
#include "network/look/input_box.h"

namespace brambleroo {

// An input under its label. Enter stands in for a click on the form's button.
class LoginField {
public:
    LoginField(Node& parent, std::string name, Platform& platform, std::string_view label, const Rect& area,
               look::Pressable& submit, look::Typed typed = look::Typed::plain);

    std::string text() const { return input_.text(); }
    void setText(std::string_view text) { input_.setText(text); }

private:
    look::Label label_;
    look::InputBox input_;
    Handle enter_;
};

class LoginGroup : public Node {
public:
    LoginGroup(Node& parent, std::string name, Timeline& timeline);

    // At once and at full strength, or not at all.
    void show(bool shown);

    // A further call starts it again, with the new handler in place of the old.
    void fadeOut(std::function<void()> whenFaded = {}) { fade_.start(std::move(whenFaded)); }

private:
    Tween fade_;
};

struct SignInGroup : LoginGroup {
    SignInGroup(Node& parent, Platform& platform);

    look::Button signIn;
    look::Button createAccount;
    look::Button forgotPassword;
    LoginField userName;
    LoginField password;
    look::Label message;
};

struct CreateAccountGroup : LoginGroup {
    CreateAccountGroup(Node& parent, Platform& platform);

    look::Button back;
    look::Button registerUser;
    LoginField email;
    LoginField userName;
    LoginField password;
    LoginField retypedPassword;
    look::Label message;
    look::Label termsOfUse;
};

struct ForgotPasswordGroup : LoginGroup {
    ForgotPasswordGroup(Node& parent, Platform& platform);

    look::Button back;
    look::Button requestPassword;
    LoginField email;
    look::Label message;
};

}  // namespace brambleroo
