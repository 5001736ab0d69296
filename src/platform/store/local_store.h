#pragma once

#include <nlohmann/json_fwd.hpp>

#include <concepts>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/pinned.h"
#include "platform/core/workers.h"

namespace brambleroo {

template <class T>
concept Storable = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, double> ||
    std::same_as<T, std::string> || std::same_as<T, std::vector<int>> ||
    std::same_as<T, std::vector<std::vector<int>>>;

// A record of keys and values, kept as one JSON object. Changes stay in memory until `flush`; keys that
// nobody asks for are kept as they are.
class LocalStore : Pinned {
public:
    // A file that cannot be read is set aside as "<name>.damaged". With an empty path nothing is kept.
    LocalStore(std::filesystem::path file, Workers& writer);
    ~LocalStore();

    // Whether the key holds a value, of whatever kind.
    bool has(std::string_view key) const;

    // Nothing when the key is absent or holds another kind. Read as an int, a number loses its fraction
    // and stops at the ends of the range.
    template <Storable T>
    std::optional<T> get(std::string_view key) const;

    template <Storable T>
    void set(std::string_view key, const T& value);

    // Has the record written in the background, at the latest before the store is destroyed. It does
    // nothing, at no cost, unless a value has changed or the last write failed.
    void flush();

    // Set when the file could not be read: the name that it was set aside under, or an empty path when it
    // could not be set aside, and then nothing is kept.
    const std::optional<std::filesystem::path>& damaged() const { return damaged_; }

    // Whether the last write that has ended failed. Writes end between frames.
    bool failing() const { return failing_; }
    // How many times writing has begun to fail: a write has failed after one that succeeded, or after none.
    int failures() const { return failures_; }

private:
    void load();
    void write();
    void noteWrite(bool succeeded);

    std::filesystem::path file_;
    Workers& writer_;
    std::unique_ptr<nlohmann::json> record_;
    bool changed_ = false;
    std::string flushed_;
    Handle write_;
    bool failing_ = false;
    int failures_ = 0;
    std::optional<std::filesystem::path> damaged_;
};

// The stores of one data folder.
class LocalStores : Pinned {
public:
    explicit LocalStores(std::filesystem::path dataFolder) : folder_(std::move(dataFolder)) {}

    // The store kept in "<name>.json". It is read at the first call and stays open.
    LocalStore& open(const std::string& name);

    // Takes note of the writes that have ended.
    void deliver() { writer_.deliver(); }

    // Blocks until all that was flushed has been written; `deliver` then takes note of it.
    void awaitWrites() { writer_.wait(); }

    // The same, and takes note of it.
    void wait();

private:
    std::filesystem::path folder_;
    Workers writer_{1};  // one, so that writes keep their order
    std::map<std::string, LocalStore> stores_;
};

}  // namespace brambleroo
