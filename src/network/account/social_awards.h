#pragma once

#include <functional>
#include <list>

#include "network/account/awards.h"
#include "network/link/social_wrapper.h"
#include "platform/motion/timer.h"

namespace brambleroo {

// Claims the points of a social action, tells the server when it happened, and a second later has the
// profile refreshed.
class SocialAwards : Pinned {
public:
    SocialAwards(Platform& platform, ServerLink& link, const SavedLogin& login, Awards& awards,
                 std::function<void()> updatePointCount);

    void earn(const SocialAward& award);

private:
    void updateSocialMediaStatus(const char* wchStatus);

    Platform& platform_;
    ServerLink& link_;
    const SavedLogin& login_;
    Awards& awards_;
    std::function<void()> updatePointCount_;
    Handles requests_;
    std::list<Timer> delays_;
};

}  // namespace brambleroo
