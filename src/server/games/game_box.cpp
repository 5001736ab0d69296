/*
 * Builds the form that shows one game to one player, out of the game's description and the
 * player's save. Without a save it works on a record of zeros, so a new player takes the same path
 * as others. The achievement and inventory flags are first brought to the lengths that the game
 * states, and the counts, the card's height and the highlights all follow from those. Lists are
 * sent as joined text, with titles and values in matching order.
 */
#include "server/games/game_box.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "protocol/text.h"

namespace brambleroo::server {
namespace {

namespace slot = protocol::slot;

constexpr size_t medallionCount = 9;

// The game never measures its expanded card, so "shapeSize" must allow for these, in its canvas units.
struct Grid {
    size_t columns;
    size_t rowHeight;

    // Rounds up to whole rows: 5 cells in 4 columns give (5 + 3) / 4 = 2 rows, or 392 units. No
    // cells take no height.
    size_t heightOf(size_t cells) const { return (cells + columns - 1) / columns * rowHeight; }
};
constexpr Grid inventoryGrid{4, 196};
constexpr Grid achievementGrid{2, 144};
constexpr size_t shapeSizeWithoutRows = 601;  // the collapsed card, two headings and the "collapse" label

// The record's flags may be fewer or more than the game has now. Missing ones count as not owned
// or not earned, so "11" for four becomes "1100", and surplus ones are cut off.
std::string resized(std::string flags, size_t count) {
    flags.resize(count, '0');
    return flags;
}

// Only owned items take up room, but achievements do whether earned or not. With 5 items owned and
// 3 achievements it is 601 + 392 + 288 = 1281.
size_t shapeSize(const std::string& owned, const std::string& earned) {
    return shapeSizeWithoutRows + inventoryGrid.heightOf(std::ranges::count(owned, '1')) +
           achievementGrid.heightOf(earned.size());
}

// Earned achievements first. A game with fewer than nine shows some twice.
std::string highlights(const std::string& earned) {
    std::vector<size_t> order(earned.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable, so both groups keep the game's order: "0101" gives 1, 3, 0, 2.
    std::stable_partition(order.begin(), order.end(), [&](size_t index) { return earned[index] == '1'; });
    std::vector<std::string> indexes;
    // Starts over when the order runs out, so those four fill the nine places as 1, 3, 0, 2, 1, 3,
    // 0, 2, 1. The remainder needs at least one achievement, which readGame ensures.
    for (size_t i = 0; i < medallionCount; ++i) indexes.push_back(std::to_string(order[i % order.size()]));
    return protocol::joinList(indexes);
}

void addStatistics(protocol::Form& box, const Game& game, const protocol::GameStateRecord& record) {
    std::vector<std::string> titles;
    std::vector<std::string> values;
    for (const Statistic& statistic : game.statistics) {
        // A slot that holds no number counts as 0, so one bad value does not cost the player the
        // whole box.
        const double value = protocol::parseNumber(record[statistic.slot]).value_or(0);
        titles.push_back(statistic.title);
        // Rounds down before the suffix is added: 12.7 with the suffix "%" is shown as "12%".
        values.push_back(protocol::numberText(std::floor(value)) + statistic.suffix);
    }
    box.set("gameStatTitle", protocol::joinList(titles));
    box.set("gameStats", protocol::joinList(values));
}

}  // namespace

protocol::Form buildGameBox(const Game& game, const std::optional<Save>& save) {
    const auto record = save ? save->record : protocol::GameStateRecord(slot::count, "0");
    // Resized once, here, so that the flags sent, their count and the highlights agree with the
    // number of achievement texts.
    const std::string earned = resized(record[slot::achievements], game.achievements.size());
    const std::string owned = resized(record[slot::inventory], game.inventoryCount);
    protocol::Form box{
        {"shapeSize", std::to_string(shapeSize(owned, earned))},
        {"gameTitle", game.title},
        {"numOfAchievements", std::to_string(earned.size())},
        {"numOfInventory", std::to_string(owned.size())},
        {"timeStamp", record[slot::savedAt]},
        {"achievementArray", earned},
        {"gameXP", record[slot::gameXPEarned]},
        {"highlightedAchievements", highlights(earned)},
        {"achievementText", protocol::joinList(game.achievements)},
        {"inventoryArray", owned},
        {"amountEarnedWhenActivated", std::to_string(game.firstSyncBonus().points)},
    };
    addStatistics(box, game, record);
    for (const auto& [store, link] : game.storeLinks) box.set(store, link);
    return box;
}

}  // namespace brambleroo::server
