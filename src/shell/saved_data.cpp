/*
 * Moves the game state to and from a key-value store. One list of keys and fields drives both
 * loading and full saving; storedForm() turns a field into a type the store can hold, and the
 * take() overloads check a stored value before it reaches its field. Loading also writes the
 * listed fields back to the store without flushing, while the two save calls flush.
 */
#include "shell/saved_data.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "protocol/arcade.h"

namespace brambleroo {
namespace {

using Numbers = std::vector<int>;
using Flags = decltype(GameState::achievementArray);

// State is deduced as const when saving and as mutable when loading, so one list serves both. A
// field added here needs a storedForm() and a take() that fit its type.
template <class State, class Visit>
void forEachSavedField(State& state, Visit visit) {
    visit("characterCosts", state.characterCosts);
    visit("currentSelection", state.currentSelection);
    visit("playerCoins", state.playerCoins);
    visit("highScore", state.highScore);
    visit("mBool", state.mBool);
    visit("sBool", state.sBool);
    visit("numSwitches", state.numSwitches);
    visit("userID", state.userID);
    visit("totalDistance", state.totalDistance);
    visit("numberOfMultipliersPressed", state.numberOfMultipliersPressed);
    visit("achievementArray", state.achievementArray);
    visit("gameXPEarned", state.gameXPEarned);
    visit("first2500m", state.first2500m);
    visit("first5000m", state.first5000m);
    visit("achievementDistance", state.achievementDistance);
}

// Each kind of field as the store holds it.

template <Storable Plain>
Plain storedForm(const Plain& value) {
    return value;
}

Numbers storedForm(const Selection& row) {
    return {row.begin(), row.end()};
}

std::vector<Numbers> storedForm(const protocol::PriceTable& table) {
    std::vector<Numbers> rows;
    for (const auto& row : table) rows.push_back(storedForm(row));
    return rows;
}

Numbers storedForm(const Flags& flags) {
    Numbers numbers;
    for (std::size_t flag = 0; flag < flags.size(); ++flag) numbers.push_back(flags[flag]);
    return numbers;
}

// And back: each leaves its field alone unless the whole value is sound.

bool allWithin(const Numbers& numbers, std::size_t count, int least, int most) {
    return numbers.size() == count &&
           std::ranges::all_of(numbers, [&](int n) { return n >= least && n <= most; });
}

// Negative numbers are refused; for a bool both values pass, since neither is below false.
template <class Number>
void take(Number stored, Number& field) {
    if (stored >= Number{}) field = stored;
}

void take(const std::string& stored, std::string& userID) {
    // Leaves printable ASCII without the space and the bar. Bytes above 127 fail whether char is
    // signed or not: they are either negative or greater than '~'.
    const auto isForeign = [](char c) { return c <= ' ' || c > '~' || c == '|'; };
    if (!stored.empty() && stored.size() <= protocol::longestAccountText &&
        std::ranges::none_of(stored, isForeign)) {
        userID = stored;
    }
}

void take(const Numbers& stored, Selection& selection) {
    if (allWithin(stored, selection.size(), 1, variantCount)) std::ranges::copy(stored, selection.begin());
}

void take(const std::vector<Numbers>& stored, protocol::PriceTable& table) {
    const auto isSound = [](const Numbers& row) {
        return allWithin(row, variantCount, 0, std::numeric_limits<int>::max()) && row.front() == 0;
    };
    // The rows are all checked before the first is copied, so a single negative price, or a first
    // price other than 0, leaves the whole table as it was.
    if (stored.size() != table.size() || !std::ranges::all_of(stored, isSound)) return;
    for (std::size_t animal = 0; animal < table.size(); ++animal)
        std::ranges::copy(stored[animal], table[animal].begin());
}

void take(const Numbers& stored, Flags& flags) {
    if (!allWithin(stored, flags.size(), 0, 1)) return;
    for (std::size_t flag = 0; flag < flags.size(); ++flag) flags[flag] = stored[flag] == 1;
}

}  // namespace

void SavedData::initSharedObjects(GameState& state) {
    // The type asked for is that of storedForm(field), so a value is read in the form that save()
    // writes. With -5 stored and 0 in the field, take() refuses and 0 goes back under the key.
    forEachSavedField(state, [this](const char* key, auto& field) {
        if (const auto stored = store_.get<decltype(storedForm(field))>(key)) take(*stored, field);
        store_.set(key, storedForm(field));
    });
}

void SavedData::save(const GameState& state) {
    forEachSavedField(state,
                      [this](const char* key, const auto& field) { store_.set(key, storedForm(field)); });
    store_.flush();
}

void SavedData::saveAchievementArray(const GameState& state) {
    store_.set("achievementArray", storedForm(state.achievementArray));
    store_.flush();
}

}  // namespace brambleroo
