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

    // Sends the record when online and linked, unless it is the save of a record adopted from the answer
    // to a follow-up (below). Nothing is kept for later: the next save sends all of it again.
    void syncGameState(const protocol::GameStateRecord& record);

    // Hears whether it was done. That is at once, unless the server has to be asked.
    using Outcome = std::function<void(bool done)>;

    // Links the progress to that user and syncs it. Another user's progress must first be surrendered.
    Handle linkUser(const std::string& userID, const Outcome& outcome);

    // Sends a linked device's progress to its account and breaks the link, but only once the server has
    // answered: until then this may be the only copy. It is cleared here if the server took it, and stays,
    // linked to nobody, if the server would not.
    Handle surrenderProgress(const Outcome& outcome);

private:
    Handle send(const protocol::GameStateRecord& record, ServerLink::ReplyHandler onReply,
                ServerLink::FailureHandler onFailure = {});
    void syncGameHandler(const ServerReply& reply, std::int64_t saveCountWhenSent, bool followUp);
    void adopt(const protocol::GameStateRecord& gameSave, bool followUp);
    void clearProgress();

    // An adopted record is saved, and so synced once more: that is the follow-up. The server's answer to
    // the follow-up is adopted in silence, or a server that always overwrites would be asked for ever.
    enum class Adopting { no, withFollowUp, silently };

    AppRoot& root_;
    ServerLink& link_;
    Awards& awards_;
    Handles requests_;
    Adopting adopting_ = Adopting::no;
};

}  // namespace brambleroo
