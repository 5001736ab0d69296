#include "server/storage/database.h"

#include <sqlite3.h>

#include <stdexcept>
#include <utility>

#include "server/storage/files.h"

namespace brambleroo::server {
namespace {

// How long to wait for another process, such as a backup, that has the file locked.
constexpr int busyMilliseconds = 2000;

// The log is copied into the database once it holds this many pages, well before it could fill a small disk,
// and is then cut back to this size.
constexpr Sql checkpointPages = "PRAGMA wal_autocheckpoint = 256";
constexpr Sql logSizeLimit = "PRAGMA journal_size_limit = 1048576";

int bindValue(sqlite3_stmt* statement, int index, const SqlValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return sqlite3_bind_int64(statement, index, std::get<std::int64_t>(value));
}

SqlValue readValue(sqlite3_stmt* statement, int column) {
    if (sqlite3_column_type(statement, column) == SQLITE_INTEGER)
        return sqlite3_column_int64(statement, column);
    const unsigned char* text = sqlite3_column_text(statement, column);
    return std::string(text, text + sqlite3_column_bytes(statement, column));
}

Row readRow(sqlite3_stmt* statement) {
    std::vector<SqlValue> columns(sqlite3_column_count(statement));
    for (int index = 0; SqlValue & column : columns) column = readValue(statement, index++);
    return Row(std::move(columns));
}

}  // namespace

void Database::Release::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::filesystem::path& file) : file_(file) {
    ensurePrivateFile(file);
    sqlite3* connection = nullptr;
    const int code =
        sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    connection_.reset(connection);
    check(code, SQLITE_OK);
    sqlite3_busy_timeout(connection, busyMilliseconds);
    run("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = FULL");
    run("PRAGMA foreign_keys = ON");
    run(checkpointPages);
    run(logSizeLimit);
}

void Database::fold() {
    const std::lock_guard lock(mutex_);
    check(checkpoint(), SQLITE_OK);
}

// Without waiting for a reader, such as a backup: what it still needs stays in the log until the next time.
int Database::checkpoint() {
    sqlite3* connection = connection_.get();
    sqlite3_busy_timeout(connection, 0);
    const int code =
        sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    sqlite3_busy_timeout(connection, busyMilliseconds);
    return code == SQLITE_BUSY ? SQLITE_OK : code;
}

std::vector<Row> Database::run(Sql sql, std::initializer_list<SqlValue> parameters) {
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> statement(prepared(sql), sqlite3_reset);
    for (int index = 0; const SqlValue& value : parameters) {
        check(bindValue(statement.get(), ++index, value), SQLITE_OK);
    }
    std::vector<Row> rows;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) rows.push_back(readRow(statement.get()));
    check(code, SQLITE_DONE);
    return rows;
}

sqlite3_stmt* Database::prepared(Sql sql) {
    auto& statement = statements_[sql.text];
    if (!statement) {
        sqlite3_stmt* made = nullptr;
        check(sqlite3_prepare_v2(connection_.get(), sql.text, -1, &made, nullptr), SQLITE_OK);
        statement.reset(made);
    }
    return statement.get();
}

void Database::check(int code, int expected) {
    if (code == expected) return;
    foundDiskFull_ = foundDiskFull_ || code == SQLITE_FULL;
    throw std::runtime_error("cannot use " + file_.string() + ": " + sqlite3_errmsg(connection_.get()));
}

Transaction::Transaction(Database& database) : database_(database), lock_(database.mutex_) {
    run("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    sqlite3* connection = database_.connection_.get();
    if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
    // When the log holds new versions of pages that the database already has, copying them needs no more
    // room, and emptying the log gives some back.
    if (std::exchange(database_.foundDiskFull_, false)) database_.checkpoint();
}

}  // namespace brambleroo::server
