#pragma once

#include <functional>
#include <string>

#include "network/link/saved_login.h"
#include "network/link/server_link.h"
#include "network/link/social_wrapper.h"
#include "shell/arcade_client.h"

namespace brambleroo {

// What the main page needs of the client around it. All that is referred to must outlive the page.
struct MainPageContext {
    Platform& platform;
    ServerLink& link;
    SavedLogin& savedLogin;
    Handles& lastingRequests;  // requests whose replies must still be heard once the page has gone
    SocialWrapper& socialWrapper;
    const ArcadeOptions& options;
    std::string gameID;  // of the running game
    PicturePtr masthead;
    PicturePtr exitButtonImage;

    std::function<void()> closeOverlay;  // destroys the page
    std::function<void()> logoutAlert;
};

}  // namespace brambleroo
