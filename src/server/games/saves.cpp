#include "server/games/saves.h"

#include <stdexcept>

#include "server/games/merge.h"

namespace brambleroo::server {

std::optional<Save> findSave(Transaction& transaction, AccountNumber account, const std::string& gameID) {
    const auto rows =
        transaction.run("SELECT record FROM saves WHERE account = ? AND game = ?", {account, gameID});
    if (rows.empty()) return std::nullopt;
    const protocol::GameStateRecord record = protocol::splitRecord(rows[0].text(0));
    const auto progress = protocol::readRecord(record);
    if (!progress) throw std::runtime_error("a stored record is damaged");
    return Save{record, *progress};
}

Save mergeSave(Transaction& transaction, AccountNumber account, const protocol::Progress& device,
               std::chrono::milliseconds now) {
    const auto stored = findSave(transaction, account, device.gameID);
    const protocol::Progress merged = stored ? merge(device, stored->progress) : device;
    if (stored && merged == stored->progress) return *stored;

    const protocol::GameStateRecord record = protocol::buildRecord(merged, now.count());
    transaction.run("REPLACE INTO saves VALUES (?, ?, ?)",
                    {account, device.gameID, protocol::recordText(record)});
    return {record, merged};
}

}  // namespace brambleroo::server
