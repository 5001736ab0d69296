#pragma once

#include <functional>

#include "network/mainpage/change_card.h"
#include "network/mainpage/page_motion.h"

namespace brambleroo {

// Changes the account's name or password, and the saved login with them; or asks to sign out.
class ProfileEditor : public FadingView {
public:
    ProfileEditor(Node& page, const MainPageContext& context, std::function<void()> whenRenamed);

private:
    void tidyUp() override;
    void submitChangeUsername();
    void submitChangePassword();

    SavedLogin& savedLogin_;
    std::function<void()> whenRenamed_;
    ChangeCard usernameCard_;
    ChangeCard passwordCard_;
    look::Pressable signOut_;
    look::Label signOutCaption_;
};

}  // namespace brambleroo
