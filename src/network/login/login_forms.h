#pragma once

#include <functional>
#include <string>

#include "network/account/game_sync.h"
#include "network/link/login_reply.h"
#include "network/link/saved_login.h"
#include "network/login/login_panel.h"

namespace brambleroo {

// What the panel's three forms do: each checks its inputs, asks the server and shows the answer. With a saved
// login it signs in by itself.
class LoginForms : Pinned {
public:
    // `whenSignedIn` is called once, with the progress linked and the login saved. No reply counts after it.
    LoginForms(LoginPanel& panel, ServerLink& link, SavedLogin& login, GameSync& sync,
               std::function<void(const LoginReply&)> whenSignedIn);

private:
    using ReplyHandler = void (LoginForms::*)(const protocol::Form& sent, const ServerReply& reply);

    void userAlreadyLoggedIn();
    void loginPressed();
    void registerNewUserPressed();
    void sendEmailPressed();
    void send(std::string_view script, const protocol::Form& variables, ReplyHandler onReply,
              TextField& message, std::string_view waitingText);

    void logincompleteHandler(const protocol::Form& sent, const ServerReply& reply);
    void newAccountCompleteHandler(const protocol::Form& sent, const ServerReply& reply);
    void sendEmailCompleteHandler(const protocol::Form& sent, const ServerReply& reply);
    void admit(const protocol::Form& sent, const LoginReply& account, TextField& message);

    SignInGroup& signIn_;
    CreateAccountGroup& newAccount_;
    ForgotPasswordGroup& reminder_;
    ServerLink& link_;
    SavedLogin& login_;
    GameSync& sync_;
    std::function<void(const LoginReply&)> whenSignedIn_;
    Handles requests_;
    Handle relinking_;  // one at a time: the latest answer decides whose progress this is
    Handle passwordArrival_;
};

}  // namespace brambleroo
