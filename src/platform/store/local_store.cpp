/*
 * Holds a JSON object in memory and saves it whole through a background worker. `set` only marks
 * the record as changed, `flush` turns it into text and hands a copy to the worker, and the
 * outcome comes back through `noteWrite` when the worker's results are delivered. The text stays
 * in `flushed_`, so a failed write can be repeated by a later `flush` or by the destructor.
 */
#include "platform/store/local_store.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/core/trace.h"
#include "platform/files/disk.h"
#include "protocol/text.h"

namespace brambleroo {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr int mostLevels = 32;

template <class T>
std::optional<T> convert(const Json& value) {
    if constexpr (std::same_as<T, bool>) {
        if (value.is_boolean()) return value.get<bool>();
    } else if constexpr (std::same_as<T, int>) {
        if (value.is_number()) return protocol::toInteger(value.get<double>());
    } else if constexpr (std::same_as<T, double>) {
        if (value.is_number()) return value.get<double>();
    } else if constexpr (std::same_as<T, std::string>) {
        if (value.is_string()) return value.get<std::string>();
    } else if (value.is_array()) {
        // One element of the wrong kind spoils the whole list: [1, "a"] read as integers gives
        // nothing, not [1].
        T list;
        for (const Json& element : value) {
            const auto converted = convert<typename T::value_type>(element);
            if (!converted) return std::nullopt;
            list.push_back(*converted);
        }
        return list;
    }
    return std::nullopt;
}

// Writing a record recurses, so one that is nested without end would crash every save.
bool isDeeperThan(const Json& value, int levels) {
    // A container met at level 0 is one too many: starting from 32, the record itself and 31
    // levels inside it pass. The search goes no deeper, so its own recursion is bounded too.
    const auto isTooDeep = [&](const Json& element) { return isDeeperThan(element, levels - 1); };
    return value.is_structured() && (levels == 0 || std::any_of(value.begin(), value.end(), isTooDeep));
}

// Under a name that no earlier damaged file has, which is returned; empty when it cannot be done.
fs::path setAside(const fs::path& file) {
    std::error_code error;
    const std::string stem = file.string() + ".damaged";
    std::string name = stem;
    for (int number = 2; fs::exists(name, error); ++number) name = stem + "-" + std::to_string(number);
    fs::rename(file, name, error);
    trace("ALERT: cannot read " + file.string() + (error ? "; nothing will be saved" : "; kept as " + name));
    return error ? fs::path() : fs::path(name);
}

}  // namespace

LocalStore::LocalStore(fs::path file, Workers& writer)
    : file_(std::move(file)), writer_(writer), record_(std::make_unique<Json>(Json::object())) {
    if (std::error_code ignored; fs::exists(file_, ignored)) load();
}

LocalStore::~LocalStore() {
    // The order matters: `deliver` runs `noteWrite` for the writes just awaited, so `failing_` is
    // up to date when it decides on one last try, made on this thread.
    writer_.wait();
    writer_.deliver();
    if (failing_) replaceFile(file_, flushed_);
}

bool LocalStore::has(std::string_view key) const {
    const auto entry = record_->find(key);
    return entry != record_->end() && !entry->is_null();
}

template <Storable T>
std::optional<T> LocalStore::get(std::string_view key) const {
    const auto entry = record_->find(key);
    return entry == record_->end() ? std::nullopt : convert<T>(*entry);
}

template <Storable T>
void LocalStore::set(std::string_view key, const T& value) {
    // The comparison comes after conversion, so setting the int 2 over a stored 2.5 leaves 2.5 in
    // the record.
    if (get<T>(key) == value) return;
    (*record_)[key] = value;
    changed_ = true;
}

void LocalStore::flush() {
    if (file_.empty()) return;
    if (std::exchange(changed_, false)) {
        flushed_ = record_->dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
        write();
    } else if (failing_ && !write_.pending()) {
        write();
    }
}

void LocalStore::load() {
    // With exceptions turned off, malformed JSON gives a discarded value, which is not an object
    // and so is set aside.
    Json stored = Json::parse(readFile(file_).value_or(""), nullptr, false);
    if (stored.is_object() && !isDeeperThan(stored, mostLevels)) {
        *record_ = std::move(stored);
    } else {
        damaged_ = setAside(file_);
        // Without a path `flush` returns at once, so the file still in place is not overwritten.
        if (damaged_->empty()) file_.clear();
    }
}

// Replacing the handle drops an older write that has not begun.
void LocalStore::write() {
    write_ = writer_.run([file = file_, text = flushed_] { return replaceFile(file, text); },
                         [this](bool succeeded) { noteWrite(succeeded); });
}

void LocalStore::noteWrite(bool succeeded) {
    // Only the change to failing counts: fail, fail, succeed, fail gives two alerts and
    // `failures_` 2.
    if (!succeeded && !failing_) {
        trace("ALERT: cannot write " + file_.string());
        ++failures_;
    }
    failing_ = !succeeded;
}

#define STORABLE(T)                                                       \
    template std::optional<T> LocalStore::get<T>(std::string_view) const; \
    template void LocalStore::set<T>(std::string_view, const T&)
STORABLE(bool);
STORABLE(int);
STORABLE(double);
STORABLE(std::string);
STORABLE(std::vector<int>);
STORABLE(std::vector<std::vector<int>>);
#undef STORABLE

LocalStore& LocalStores::open(const std::string& name) {
    const fs::path file = folder_.empty() ? fs::path() : folder_ / (name + ".json");
    // A store is built, and its file read, only for a new name; a map's nodes do not move, so the
    // reference stays valid.
    return stores_.try_emplace(name, file, writer_).first->second;
}

void LocalStores::wait() {
    awaitWrites();
    deliver();
}

}  // namespace brambleroo
