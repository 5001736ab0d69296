#include "protocol/text.h"
#include "server/games/game_box.h"
#include "server/games/saves.h"
#include "server/points/ledger.h"
#include "server/refusal.h"
#include "server/scripts/scripts.h"

namespace brambleroo::server::scripts {
namespace {

using protocol::Form;
using protocol::GameStateRecord;
namespace slot = protocol::slot;

// A game that has not saved yet has only the two ids to send.
constexpr size_t unsavedRecordSize = 2;

Form syncReply(bool overwrite, const GameStateRecord& record) {
    return {{"result", overwrite ? protocol::result::overwrite : protocol::result::keep},
            {"gameSave", protocol::recordText(record)}};
}

Form offerSave(Transaction& transaction, AccountNumber account, const GameStateRecord& ids) {
    const auto save = findSave(transaction, account, ids[slot::gameID]);
    return syncReply(save.has_value(), save ? save->record : ids);
}

Form takeProgress(Transaction& transaction, AccountNumber account, const protocol::Progress& device,
                  std::chrono::milliseconds now) {
    const Save save = mergeSave(transaction, account, device, now);
    return syncReply(save.progress != device, save.record);
}

}  // namespace

Form syncGame(const Arcade& arcade, const Variables& variables) {
    const GameStateRecord record = protocol::splitRecord(variables["information"]);
    const auto device = protocol::readRecord(record);
    if (!device && record.size() != unsavedRecordSize) throw Refusal("That is not a saved game");
    const Game& game = arcade.catalogue.game(record[slot::gameID]);
    const auto now = arcade.clock();

    Transaction transaction(arcade.database);
    const AccountNumber account = identify(transaction, record[slot::userID]);
    Form reply =
        device ? takeProgress(transaction, account, *device, now) : offerSave(transaction, account, record);
    // The flag stays up until the bonus has been claimed, so that one lost reply does not cost it.
    reply.set("firstTimeFlag",
              protocol::flagText(isAvailable(transaction, account, game.firstSyncBonus(), now)));
    transaction.commit();
    return reply;
}

Form gameBox(const Arcade& arcade, const Variables& variables) {
    const std::string userID = variables["userID"];
    const Game& game = arcade.catalogue.game(variables["gameID"]);
    Transaction transaction(arcade.database);
    return buildGameBox(game, findSave(transaction, identify(transaction, userID), game.id));
}

}  // namespace brambleroo::server::scripts
