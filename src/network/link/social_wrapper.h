#pragma once

#include <functional>
#include <string>

#include "platform/platform.h"

namespace brambleroo {

// What has just happened to the device's Facebook account.
enum class FacebookStatus { login, logout };

// What a social action earns, and the variable under which the server notes when it happened.
struct SocialAward {
    const char* awardID;
    const char* statusKey;
};

// The five social actions that earn points, and the link to a Facebook account that four of them need.
// On a device without social sharing the account counts as linked, and nothing else does anything.
class SocialWrapper : Pinned {
public:
    struct Listener {
        std::function<void(const SocialAward&)> earn;
        std::function<void(FacebookStatus)> updateFacebookAuthenicated;
        std::function<void()> twitterAlert;
    };

    SocialWrapper(Platform& platform, Listener listener);

    void init();

    // The listener hears the outcome, later.
    void loginFacebook();
    void logoutFacebook();
    bool checkloggedInFacebook() const;

    // Each earns its award when the player finishes the dialog.
    void inviteFriendsFacebook(const Invitation& invitation);
    void facebookShareDialog(const SharePost& post);
    void postTwitterPic(const std::string& text, PicturePtr pictureOrNone);

    // The arcade's page and the studio's. Each earns its award at once.
    void likePibbit();
    void likeWendlo();

private:
    void onFacebookEvent(SignInEvent event);
    void postOldFeedDialog(const SharePost& post);
    void likePage(const std::string& pageID, const SocialAward& award);
    SocialSharing::ResultHandler earnWhenFinished(const SocialAward& award);

    SocialSharing& sharing_;
    const Settings& settings_;
    Listener listener_;
    Handle signInEvents_;
    Handles dialogs_;
};

}  // namespace brambleroo
