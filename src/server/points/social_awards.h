#pragma once

#include <array>

#include "server/points/award.h"

namespace brambleroo::server {

struct SocialAction {
    const char* flag;       // in a sign-in's reply: whether the award can be had now
    const char* statusKey;  // in a status update
    int points;
    const char* text;
    Repeat repeat;
};

// In the order of their award ids.
inline constexpr std::array<SocialAction, 5> socialActions{{
    {"fbInviteFlag", "fbInviteDate", 100, "Thanks for inviting your friends!", Repeat::daily},
    {"fbPostFlag", "fbWallPostDate", 50, "Thanks for spreading the word!", Repeat::daily},
    {"twitterPostFlag", "twitterPostDate", 50, "Thanks for the tweet!", Repeat::daily},
    {"likedArcadeFlag", "likedArcadeFlag", 200, "Thanks for liking Quillomar Arcade!", Repeat::never},
    {"likedQuillomarFlag", "likedQuillomarFlag", 200, "Thanks for liking Quillomar Studio!", Repeat::never},
}};

}  // namespace brambleroo::server
