#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "protocol/game_state_record.h"
#include "server/storage/schema.h"

namespace brambleroo::server {

// A stored record, which is always well-formed, with what it says. Its time is that of its last change, by
// the server's clock.
struct Save {
    protocol::GameStateRecord record;
    protocol::Progress progress;
};

std::optional<Save> findSave(Transaction& transaction, AccountNumber account, const std::string& gameID);

// Merges a device's progress into what is stored for its game, and returns what is stored then.
Save mergeSave(Transaction& transaction, AccountNumber account, const protocol::Progress& device,
               std::chrono::milliseconds now);

}  // namespace brambleroo::server
