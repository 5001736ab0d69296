/*
 * Creates the arcade's tables in an empty SQLite file, or checks that an existing one carries the
 * expected version, and looks up accounts by user id. The tables, the stamp and the check share
 * one transaction, so a failure leaves no half-made schema behind. The other tables refer to an
 * account by its number, which identify finds.
 */
#include "server/storage/schema.h"

#include "server/refusal.h"

namespace brambleroo::server {
namespace {

// Must agree with the number in stampVersion: with 2 here and 1 there, a new file would be stamped
// 1, fail the check below and be rolled back.
constexpr std::int64_t schemaVersion = 1;
constexpr Sql stampVersion = "PRAGMA user_version = 1";  // a pragma takes no parameter

// Times are milliseconds since 1970. Names are folded by us, because NOCASE knows only ASCII.
constexpr Sql schema[] = {
    R"(CREATE TABLE accounts (
        number        INTEGER PRIMARY KEY,
        user_id       TEXT NOT NULL UNIQUE,
        name          TEXT NOT NULL,
        folded_name   TEXT NOT NULL UNIQUE,
        email         TEXT NOT NULL COLLATE NOCASE UNIQUE,
        password_hash TEXT NOT NULL,
        total_xp      INTEGER NOT NULL DEFAULT 0,
        current_xp    INTEGER NOT NULL DEFAULT 0 CHECK (current_xp >= 0)
    ) STRICT)",
    R"(CREATE TABLE reminders (
        account       INTEGER PRIMARY KEY REFERENCES accounts,
        password_hash TEXT NOT NULL,
        expires_at    INTEGER NOT NULL
    ) STRICT)",
    R"(CREATE TABLE grants (
        account    INTEGER NOT NULL REFERENCES accounts,
        game       TEXT NOT NULL,
        award      TEXT NOT NULL,
        granted_at INTEGER NOT NULL,
        PRIMARY KEY (account, game, award)
    ) STRICT, WITHOUT ROWID)",
    R"(CREATE TABLE saves (
        account INTEGER NOT NULL REFERENCES accounts,
        game    TEXT NOT NULL,
        record  TEXT NOT NULL,
        PRIMARY KEY (account, game)
    ) STRICT, WITHOUT ROWID)",
};

}  // namespace

ArcadeDatabase::ArcadeDatabase(const std::filesystem::path& file) : Database(file) {
    // The transaction takes the write lock at once, so two processes starting on one new file
    // cannot both find it empty.
    Transaction transaction(*this);
    if (transaction.run("SELECT 1 FROM sqlite_schema").empty()) {
        for (const Sql statement : schema) transaction.run(statement);
        transaction.run(stampVersion);
    }
    // Runs for new files too. A database that has tables but was never stamped reads 0, and 0 != 1
    // throws.
    if (transaction.run("PRAGMA user_version").at(0).integer(0) != schemaVersion) {
        throw std::runtime_error("cannot use " + file.string() +
                                 ": it was not made by this version of the server");
    }
    transaction.commit();
}

AccountNumber identify(Transaction& transaction, const std::string& userID) {
    const auto rows = transaction.run("SELECT number FROM accounts WHERE user_id = ?", {userID});
    // user_id is UNIQUE, so there is one row or none.
    if (rows.empty()) throw Refusal("Unknown user");
    return rows[0].integer(0);
}

}  // namespace brambleroo::server
