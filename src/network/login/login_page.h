#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "network/login/login_forms.h"
#include "network/mainpage/page_context.h"

namespace brambleroo {

class MainPage;

// The first page of the arcade. It builds itself when its masthead has arrived, signs the player in, and
// hands over to the main page, which it keeps above itself.
class LoginPage : public Node {
public:
    struct Listener {
        std::function<void()> built;
        std::function<void()> handingOver;
    };

    // The page adds the masthead to `context`.
    LoginPage(Node& parent, MainPageContext context, GameSync& sync, Listener listener);
    ~LoginPage() override;

    // Null until the hand-over.
    MainPage* mainPage() const { return mainPage_.get(); }

private:
    void activate(PicturePtr masthead);
    void mainPageActivate(const LoginReply& account);
    void mainPageReadyGo();

    MainPageContext context_;
    GameSync& sync_;
    Listener listener_;
    Handle mastheadDownload_;
    std::optional<LoginPanel> panel_;
    std::optional<LoginForms> forms_;
    std::unique_ptr<MainPage> mainPage_;
    std::optional<Tween> mainPageAlphaTween_;
};

}  // namespace brambleroo
