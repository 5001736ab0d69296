#pragma once

#include <string>

#include "protocol/form.h"

namespace brambleroo {

// What the server tells of an account when a sign-in or a registration succeeds, text for text. One that is
// missing is empty.
struct LoginReply {
    static LoginReply read(const protocol::Form& reply);

    std::string userName;
    std::string totalXP;    // lifetime points
    std::string currentXP;  // spendable points
    std::string rank;
    std::string rankName;
    std::string userID;
    std::string numberOfGames;

    // "FALSE" when that social award cannot be redeemed now.
    std::string fbInviteFlag;
    std::string fbPostFlag;
    std::string twitterPostFlag;
    std::string likedQuillomarFlag;
    std::string likedArcadeFlag;

    std::string listOfActiveGames;  // ids joined by "|"
};

}  // namespace brambleroo
