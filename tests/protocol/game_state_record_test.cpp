#include "protocol/game_state_record.h"

#include <gtest/gtest.h>

#include <climits>

namespace brambleroo::protocol {
namespace {

constexpr std::string_view sample =
    "abc|1|125|10100000000000000001|11001100010101000|1700000000000|0|0|0|0|0|4200|812.5|3|6|77|12|9|2999.25|"
    "0|0|0|0|0|0|0|0|0|0|0|0|12999.25|";

std::optional<Progress> readWith(size_t index, const std::string& value) {
    GameStateRecord record = splitRecord(sample);
    record.at(index) = value;
    return readRecord(record);
}

TEST(GameStateRecord, PutsEachFigureInItsSlot) {
    PriceTable prices = defaultCharacterCosts;
    prices[0][3] = prices[2][2] = 0;
    const Progress progress{.userID = "abc",
                            .gameXPEarned = 125,
                            .achievements = 1 << 0 | 1 << 2 | 1 << 19,
                            .inventory = ownedVariants(prices),
                            .playerCoins = 4200,
                            .highScore = 812.5,
                            .numSwitches = 77,
                            .numberOfMultipliersPressed = 9,
                            .achievementDistance = 2999.25,
                            .totalDistance = 12999.25};
    EXPECT_EQ(recordText(buildRecord(progress, 1700000000000)), sample);
    EXPECT_EQ(readRecord(splitRecord(sample)), progress);
}

TEST(GameStateRecord, IsIgnoredWholeWhenShortOrWhenANumberThatIsReadIsBad) {
    EXPECT_FALSE(readRecord(splitRecord("")));
    EXPECT_FALSE(readRecord(splitRecord(sample.substr(0, sample.rfind("12999.25")))));
    for (const size_t index : {2, 11, 12, 15, 17, 18, 31}) {
        for (const char* bad : {"", "-1", "NaN", "Infinity", "many"})
            EXPECT_FALSE(readWith(index, bad)) << index;
    }
    for (const size_t unread : {5, 13, 16, 30}) EXPECT_TRUE(readWith(unread, "anything"));
}

TEST(GameStateRecord, BringsOddValuesIntoRange) {
    EXPECT_EQ(readWith(slot::gameXPEarned, "30").value().gameXPEarned, 50);
    EXPECT_EQ(readWith(slot::playerCoins, "12.9").value().playerCoins, 12);
    EXPECT_EQ(readWith(slot::numSwitches, "99999999999").value().numSwitches, INT_MAX);
    EXPECT_EQ(readWith(slot::achievements, "x1").value().achievements, 0b10);
    EXPECT_EQ(readWith(slot::inventory, "").value().inventory, ownedVariants(defaultCharacterCosts));
}

}  // namespace
}  // namespace brambleroo::protocol
