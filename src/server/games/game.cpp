/*
 * Reads the game.json of one folder into a Game and checks it on the way. The small readers each
 * throw on a value that later code could not use, and readGame puts the file's name before their
 * message. What passes can be relied on elsewhere: lists have elements, slots lie within a record
 * and listed texts hold no separator.
 */
#include "server/games/game.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "protocol/game_state_record.h"
#include "protocol/text.h"
#include "server/storage/files.h"

namespace brambleroo::server {
namespace {

using Json = nlohmann::json;

constexpr int mostPoints = 1'000'000;
constexpr int mostItems = 1000;

// A missing key throws from at(). The type test turns away -1, 2.0 and "5" in quotes, so the
// result lies between 0 and `most`.
int wholeNumber(const Json& object, const std::string& key, int most) {
    const Json& value = object.at(key);
    if (value.is_number_unsigned() && value <= most) return value;
    throw std::runtime_error('"' + key + "\" must be a whole number from 0 to " + std::to_string(most));
}

const Json& filledList(const Json& object, const std::string& key) {
    const Json& list = object.at(key);
    // Others count on a first element: firstSyncBonus takes the front award, and the game box
    // takes a remainder by the number of achievements.
    if (!list.is_array() || list.empty()) throw std::runtime_error('"' + key + "\" must list at least one");
    return list;
}

// Refused at loading, because joinList would otherwise throw whenever a box is built for this
// game.
std::string listElement(const std::string& text) {
    if (text.find(protocol::listSeparator) == std::string::npos) return text;
    throw std::runtime_error("\"|\" cannot be sent in a list: " + text);
}

Award readAward(const Json& award, const std::string& gameID, size_t index) {
    // The first award is the bonus for the first sync, so it alone is given just once.
    return {gameID, std::to_string(index), wholeNumber(award, "points", mostPoints), award.at("text"),
            index == 0 ? Repeat::never : Repeat::always};
}

Statistic readStatistic(const Json& statistic) {
    // The largest slot allowed is one below the count, so it can index a full record directly.
    const size_t slot = wholeNumber(statistic, "slot", protocol::slot::count - 1);
    return {listElement(statistic.at("title")), slot, listElement(statistic.value("suffix", ""))};
}

Game describe(const std::string& id, const Json& json) {
    Game game{.id = id, .title = json.at("title")};
    game.inventoryCount = wholeNumber(json, "inventoryCount", mostItems);
    // The list's size before each append is the new award's id, so ids run 0, 1, 2 in the order of
    // the file. Inserting an award in the middle would shift those after it.
    for (const Json& award : filledList(json, "awards"))
        game.awards.push_back(readAward(award, id, game.awards.size()));
    for (const Json& text : filledList(json, "achievements")) game.achievements.push_back(listElement(text));
    for (const Json& statistic : filledList(json, "statistics"))
        game.statistics.push_back(readStatistic(statistic));
    for (const char* store : {"appleURL", "androidURL", "appleTabletURL", "androidTabletURL"}) {
        // A missing link is stored as empty text, so all four names are present in the form.
        game.storeLinks.set(store, json.value(store, ""));
    }
    return game;
}

}  // namespace

Game readGame(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "game.json";
    // Stands outside the try, so a failure to read is passed on just as readFile throws it.
    const std::string text = readFile(file);
    try {
        return describe(folder.filename(), Json::parse(text));
    } catch (const std::exception& error) {
        throw std::runtime_error("cannot use " + file.string() + ": " + error.what());
    }
}

}  // namespace brambleroo::server
