#include <fstream>
#include <limits>

#include "shell/shell_fixture.h"
#include "support/temp_folder.h"

namespace brambleroo {
namespace {

namespace slot = protocol::slot;

void playAWhile(GameState& state) {
    state.characterCosts[0] = {0, 0, 0, 0};
    state.currentSelection = {3, 1, 1, 1};
    state.playerCoins = 1234;
    state.highScore = 567;
    state.numSwitches = 8;
    state.userID = "abc";
    state.totalDistance = 2600;
    state.numberOfMultipliersPressed = 9;
    state.achievementArray[1] = true;
    state.gameXPEarned = 77;
    state.first2500m = true;
    state.achievementDistance = 2599;
}

TEST(SavedGame, ComesBackAtTheNextStart) {
    const TempFolder folder;
    protocol::Progress saved;
    {
        ShellRig rig(gameSetup(folder.path()));
        playAWhile(rig.state);
        rig.root.sound.musicBool = false;
        rig.root.sound.musicCheck();
        rig.root.saveSharedObjects();
        saved = rig.state.progress();
        rig.state.playerCoins = 0;  // after the last save, so not kept
    }
    const ShellRig rig(gameSetup(folder.path()));
    EXPECT_EQ(rig.state.progress(), saved);
    EXPECT_EQ(rig.state.currentSelection, (Selection{3, 1, 1, 1}));
    EXPECT_TRUE(rig.state.first2500m && !rig.state.first5000m);
    EXPECT_TRUE(!rig.root.sound.musicBool && rig.root.sound.sfxBool);
    EXPECT_THAT(rig.root.gameStateArray(), testing::ElementsAre("abc", "1"));
}

TEST(SavedGame, ABadValueTakesItsDefaultAndTheOtherKeysAreKept) {
    const std::string tooLong(protocol::longestAccountText + 1, 'a');
    for (const std::string& bad : std::vector<std::string>{
             R"("currentSelection": [9,1,1,1])", R"("currentSelection": [2,2])",
             R"("characterCosts": [[0,0,0,0]])",
             R"("characterCosts": [[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,-1,0]])", R"("playerCoins": "many")",
             R"("playerCoins": -5)", R"("totalDistance": -1)", R"("achievementArray": [1])",
             R"("userID": "a|b")", R"("userID": 7)", R"("userID": ")" + tooLong + '"', R"("mBool": null)"}) {
        SCOPED_TRACE(bad);
        const TempFolder folder;
        std::ofstream(folder.path() / "savedData.json") << R"({"highScore": 42, )" << bad << "}";
        LocalStores stores(folder.path());
        GameState state;
        SavedData(stores).initSharedObjects(state);
        EXPECT_EQ(state.progress(), protocol::Progress{.highScore = 42});
        EXPECT_EQ(state.currentSelection, defaultSelection);
        EXPECT_TRUE(state.mBool);
    }
}

TEST(SavedGame, CountersStopAtTheirMaximum) {
    int coins = std::numeric_limits<int>::max() - 5;
    addCapped(coins, 80000);
    EXPECT_EQ(coins, std::numeric_limits<int>::max());
}

TEST(GameStateRecord, IsSyncedAtEverySaveWithOwnershipAchievementsOneSaveLate) {
    ShellRig rig;
    playAWhile(rig.state);
    rig.root.saveSharedObjects();
    rig.root.saveSharedObjects();
    EXPECT_THAT(protocol::recordText(rig.arcade.synced.at(0)),
                testing::MatchesRegex(R"(abc\|1\|77\|010{18}\|11111100010001000\|[0-9]{13}\|(0\|){5})"
                                      R"(1234\|567\|1\|7\|8\|2\|9\|2599\|(0\|){12}2600\|)"));
    EXPECT_EQ(rig.arcade.synced.at(1)[slot::achievements], "01000000110000000000");
}

TEST(GameStateRecord, FromTheServerReplacesProgressButNeverTakesAVariantAway) {
    ShellRig rig;
    playAWhile(rig.state);
    protocol::GameStateRecord record =
        protocol::buildRecord({.userID = "xyz", .playerCoins = 5, .highScore = 6}, 0);
    record[slot::gameXPEarned] = "30";
    record[slot::inventory] = "00000000000000001";
    rig.root.handleGameStateChanges(record);

    EXPECT_EQ(rig.state.userID, "xyz");
    EXPECT_EQ(rig.state.playerCoins, 5);
    EXPECT_EQ(rig.state.gameXPEarned, 50);
    EXPECT_EQ(rig.state.currentSelection[0], 3);
    EXPECT_EQ(rig.arcade.synced.at(0)[slot::inventory], "11111100010001001");
}

TEST(GameStateRecord, ThatIsShortOrMalformedIsIgnoredWhole) {
    ShellRig rig;
    protocol::GameStateRecord malformed = protocol::buildRecord({.userID = "xyz", .playerCoins = 5}, 0);
    malformed[slot::totalDistance] = "NaN";
    rig.root.handleGameStateChanges(malformed);
    rig.root.handleGameStateChanges({"xyz", "1"});
    EXPECT_EQ(rig.state.progress(), protocol::Progress{});
    EXPECT_EQ(rig.root.saveCount(), 0);
}

TEST(Reset, ClearsProgressButNotWhatGuardsTheLifetimeAwards) {
    ShellRig rig;
    playAWhile(rig.state);
    rig.root.resetGameState();
    EXPECT_EQ(rig.state.progress(), protocol::Progress{.achievementDistance = 2599});
    EXPECT_TRUE(rig.state.first2500m);
    EXPECT_EQ(rig.arcade.synced.at(0)[slot::userID], "-1");
}

}  // namespace
}  // namespace brambleroo
