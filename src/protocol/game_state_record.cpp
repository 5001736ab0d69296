/*
 * Converts progress to a flat list of text slots and back, and that list to a single string.
 * Writing fills in derived counts and the save time beside the source values; reading ignores
 * those and rebuilds from the sources alone. A record's numbers are all checked before one is
 * used, so reading yields either full progress or nothing.
 */
#include "protocol/game_state_record.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "protocol/text.h"

namespace brambleroo::protocol {
namespace {

constexpr double metresPerKilometre = 1000;

// The inventory's first character stands for the game itself, which is always owned.
constexpr std::string_view inventoryLead = "1";

// readRecord dereferences the parsed number of each of these without a test, so a numeric slot
// that it starts to read must be added here too.
constexpr std::array numericSlotsRead{slot::gameXPEarned,
                                      slot::playerCoins,
                                      slot::highScore,
                                      slot::numSwitches,
                                      slot::numberOfMultipliersPressed,
                                      slot::achievementDistance,
                                      slot::totalDistance};

// std::bitset prints its highest bit first; reversing puts flag i at character i. With flags 0 and
// 2 of four set, "0101" becomes "1010".
template <size_t count>
std::string flagsText(const std::bitset<count>& flags) {
    std::string text = flags.to_string();
    std::ranges::reverse(text);
    return text;
}

// Flag i comes from character first + i. Text past the last flag is ignored, and only '1' sets a
// flag.
template <size_t count>
std::bitset<count> readFlags(std::string_view text, size_t first) {
    std::bitset<count> flags;
    for (size_t i = 0; i < count && first + i < text.size(); ++i) flags[i] = text[first + i] == '1';
    return flags;
}

bool isWellFormed(const GameStateRecord& record) {
    const auto holdsAmount = [&](size_t index) { return parseNumber(record[index]).value_or(-1) >= 0; };
    // The length is tested first, because the numeric slots are indexed without a bounds check.
    return record.size() >= slot::count && std::ranges::all_of(numericSlotsRead, holdsAmount);
}

}  // namespace

Inventory ownedVariants(const PriceTable& characterCosts) {
    Inventory owned;
    // Bit 5 is animal 1, variant 1, as 5 / 4 = 1 and 5 % 4 = 1.
    for (size_t i = 0; i < owned.size(); ++i)
        owned[i] = characterCosts[i / variantCount][i % variantCount] == 0;
    return owned;
}

GameStateRecord buildRecord(const Progress& progress, std::int64_t savedAt) {
    GameStateRecord record(slot::count, "0");
    record[slot::userID] = progress.userID;
    record[slot::gameID] = progress.gameID;
    record[slot::gameXPEarned] = std::to_string(progress.gameXPEarned);
    record[slot::achievements] = flagsText(progress.achievements);
    // The lead shifts the flags by one, so variant bit 0 lies at character 1; readRecord skips the
    // same length.
    record[slot::inventory] = std::string(inventoryLead) + flagsText(progress.inventory);
    record[slot::savedAt] = std::to_string(savedAt);
    record[slot::playerCoins] = std::to_string(progress.playerCoins);
    record[slot::highScore] = numberText(progress.highScore);
    record[slot::achievementsEarned] = std::to_string(progress.achievements.count());
    record[slot::variantsOwned] = std::to_string(progress.inventory.count());
    record[slot::numSwitches] = std::to_string(progress.numSwitches);
    // Whole kilometres only: 12345.6 metres are written as "12".
    record[slot::kilometres] = numberText(std::floor(progress.totalDistance / metresPerKilometre));
    record[slot::numberOfMultipliersPressed] = numberText(progress.numberOfMultipliersPressed);
    record[slot::achievementDistance] = numberText(progress.achievementDistance);
    record[slot::totalDistance] = numberText(progress.totalDistance);
    return record;
}

std::optional<Progress> readRecord(const GameStateRecord& record) {
    if (!isWellFormed(record)) return std::nullopt;
    const auto number = [&](size_t index) { return *parseNumber(record[index]); };
    return Progress{
        .userID = record[slot::userID],
        .gameID = record[slot::gameID],
        .gameXPEarned = std::max(minimumGameXP, toInteger(number(slot::gameXPEarned))),
        .achievements = readFlags<achievementCount>(record[slot::achievements], 0),
        .inventory = readFlags<Inventory{}.size()>(record[slot::inventory], inventoryLead.size()) |
                     ownedVariants(defaultCharacterCosts),
        .playerCoins = toInteger(number(slot::playerCoins)),
        .highScore = number(slot::highScore),
        .numSwitches = toInteger(number(slot::numSwitches)),
        .numberOfMultipliersPressed = number(slot::numberOfMultipliersPressed),
        .achievementDistance = number(slot::achievementDistance),
        .totalDistance = number(slot::totalDistance),
    };
}

std::string recordText(const GameStateRecord& record) {
    std::string text;
    for (const std::string& value : record) text += value + listSeparator;
    return text;
}

// recordText ends with a separator, so splitting leaves one empty element at the end, which is
// dropped: "7|1|" gives two slots. Empty text gives an empty record, which readRecord refuses.
GameStateRecord splitRecord(std::string_view text) {
    GameStateRecord record = split(text);
    if (record.back().empty()) record.pop_back();
    return record;
}

}  // namespace brambleroo::protocol
