#include "network/account/game_sync.h"

#include "protocol/text.h"

namespace brambleroo {
namespace {

namespace slot = protocol::slot;

constexpr const char* firstSyncBonus = "0";

// A record has 32 slots; a later game may add some, but one of many more is a bad reply.
constexpr std::size_t mostRecordSlots = 256;

// Any other answer is a refusal, as from a server that does not know the account.
bool tookRecord(const ServerReply& reply) {
    const std::string result = reply.text("result");
    return result == protocol::result::keep || result == protocol::result::overwrite;
}

}  // namespace

void GameSync::syncGameState(const protocol::GameStateRecord& record) {
    if (adopting_ == Adopting::silently) return;
    if (!link_.hasInternet() || record.at(slot::userID) == protocol::noUserID) return;
    const bool followUp = adopting_ == Adopting::withFollowUp;
    requests_.add(send(record, [this, saveCount = root_.saveCount(), followUp](const ServerReply& reply) {
        syncGameHandler(reply, saveCount, followUp);
    }));
}

Handle GameSync::send(const protocol::GameStateRecord& record, ServerLink::ReplyHandler onReply,
                      ServerLink::FailureHandler onFailure) {
    return link_.call(protocol::script::syncGame, {{"information", protocol::recordText(record)}},
                      std::move(onReply), std::move(onFailure));
}

void GameSync::syncGameHandler(const ServerReply& reply, std::int64_t saveCountWhenSent, bool followUp) {
    const std::string result = reply.text("result");
    const std::string text = reply.text("gameSave");
    if (protocol::elementCount(text) > mostRecordSlots + 1) return;  // with the empty text after the last "|"
    const protocol::GameStateRecord gameSave = protocol::splitRecord(text);
    if (gameSave.size() <= slot::gameID) return;
    if (result == protocol::result::keep && reply.find("firstTimeFlag") == protocol::flagText(true)) {
        awards_.earnPoints({gameSave[slot::userID], gameSave[slot::gameID], firstSyncBonus});
    }
    // After a later save the server's record is out of date: it would undo a purchase, or a sign-out.
    if (result == protocol::result::overwrite && root_.saveCount() == saveCountWhenSent) {
        adopt(gameSave, followUp);
    }
}

void GameSync::adopt(const protocol::GameStateRecord& gameSave, bool followUp) {
    adopting_ = followUp ? Adopting::silently : Adopting::withFollowUp;
    root_.handleGameStateChanges(gameSave);
    adopting_ = Adopting::no;
}

Handle GameSync::linkUser(const std::string& userID, const Outcome& outcome) {
    const auto link = [this, userID, outcome](bool free) {
        if (free) root_.linkUser(userID);
        outcome(free);
    };
    if (root_.state.userID != userID) return surrenderProgress(link);
    link(true);
    return {};
}

Handle GameSync::surrenderProgress(const Outcome& outcome) {
    if (!root_.linked()) {
        outcome(true);
        return {};
    }
    const auto onReply = [this, outcome](const ServerReply& reply) {
        if (!answered(reply)) return outcome(false);
        tookRecord(reply) ? clearProgress() : root_.linkUser(protocol::noUserID);
        outcome(true);
    };
    const auto record = protocol::buildRecord(root_.state.progress(), root_.platform.now());
    return send(record, onReply, [outcome] { outcome(false); });
}

void GameSync::clearProgress() {
    root_.resetGameState();
    root_.handleGameStateChanges(root_.gameStateArray());
}

}  // namespace brambleroo
