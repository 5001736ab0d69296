#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace brambleroo::server {

using SqlValue = std::variant<std::int64_t, std::string>;

class Row {
public:
    explicit Row(std::vector<SqlValue> columns) : columns_(std::move(columns)) {}

    std::int64_t integer(size_t column) const { return std::get<std::int64_t>(columns_.at(column)); }
    const std::string& text(size_t column) const { return std::get<std::string>(columns_.at(column)); }

private:
    std::vector<SqlValue> columns_;
};

// SQL that was written in the source. Text put together at run time does not convert, so values can only
// reach a statement as bound parameters.
struct Sql {
    consteval Sql(const char* literal) : text(literal) {}

    const char* text;
};

// One SQLite file, made private if it is new, used through Transaction from any thread. Every failure throws
// std::runtime_error.
class Database {
public:
    explicit Database(const std::filesystem::path& file);

    // Copies the write-ahead log into the database and empties it, giving its room back to the disk. Throws
    // when the database cannot be written.
    void fold();

private:
    friend class Transaction;

    struct Release {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    std::vector<Row> run(Sql sql, std::initializer_list<SqlValue> parameters = {});
    sqlite3_stmt* prepared(Sql sql);
    void check(int code, int expected);
    int checkpoint();

    std::filesystem::path file_;
    std::mutex mutex_;
    std::unique_ptr<sqlite3, Release> connection_;
    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, Release>> statements_;
    bool foundDiskFull_ = false;
};

// Has the database to itself for as long as it lives, so do nothing slow meanwhile. Changes are undone unless
// committed, and are on the disk once `commit` has returned.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();

    std::vector<Row> run(Sql sql, std::initializer_list<SqlValue> parameters = {}) {
        return database_.run(sql, parameters);
    }
    void commit() { run("COMMIT"); }

private:
    Database& database_;
    std::lock_guard<std::mutex> lock_;
};

}  // namespace brambleroo::server
