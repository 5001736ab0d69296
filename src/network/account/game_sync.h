#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "network/account/awards.h"
#include "network/link/server_link.h"
#include "shell/app_root.h"

namespace brambleroo {

// Keeps the game's progress in step with the account that it is linked to, and makes and breaks that link.
class GameSync : Pinned {
public:
    GameSync(AppRoot& root, ServerLink& link, Awards& awards) : root_(root), link_(link), awards_(awards) {}

    // Sends the record when online and linked. Nothing is kept for later: the next save sends all of it
    // again.
    void syncGameState(const protocol::GameStateRecord& record);

    // Links the progress to that user and syncs it. Another user's progress is first surrendered.
    Handle linkUser(const std::string& userID, std::function<void()> whenLinked);

    // Sends a linked device's progress to its account and, once the server has answered, clears it here.
    // Without an answer nothing is cleared and `whenCleared` is not called; on an unlinked device it is
    // called at once.
    Handle surrenderProgress(std::function<void()> whenCleared);

    // Puts the progress back to a first start, linked to nobody.
    void clearProgress();

private:
    Handle send(const protocol::GameStateRecord& record, ServerLink::ReplyHandler onReply);
    void syncGameHandler(const ServerReply& reply, std::int64_t saveCountWhenSent);

    AppRoot& root_;
    ServerLink& link_;
    Awards& awards_;
    Handles requests_;
};

}  // namespace brambleroo
