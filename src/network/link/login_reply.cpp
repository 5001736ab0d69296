#include "network/link/login_reply.h"

namespace brambleroo {

LoginReply LoginReply::read(const protocol::Form& reply) {
    return {
        .userName = reply.text("userName"),
        .totalXP = reply.text("totalXP"),
        .currentXP = reply.text("currentXP"),
        .rank = reply.text("rank"),
        .rankName = reply.text("rankName"),
        .userID = reply.text("userID"),
        .numberOfGames = reply.text("numberOfGames"),
        .fbInviteFlag = reply.text("fbInviteFlag"),
        .fbPostFlag = reply.text("fbPostFlag"),
        .twitterPostFlag = reply.text("twitterPostFlag"),
        .likedQuillomarFlag = reply.text("likedQuillomarFlag"),
        .likedArcadeFlag = reply.text("likedArcadeFlag"),
        .listOfActiveGames = reply.text("listOfActiveGames"),
    };
}

}  // namespace brambleroo
