#pragma once

#include <cstdint>

#include "server/storage/database.h"

namespace brambleroo::server {

// An account's row number. Unlike its user id it is no secret, and it never leaves the server.
using AccountNumber = std::int64_t;

// The arcade's database. A new file gets its tables; one that is something else is refused, by throwing.
class ArcadeDatabase : public Database {
public:
    explicit ArcadeDatabase(const std::filesystem::path& file);
};

// The account that a request's user id stands for. Throws Refusal when there is none.
AccountNumber identify(Transaction& transaction, const std::string& userID);

}  // namespace brambleroo::server
