#include <climits>
#include <random>

#include "server/arcade_fixture.h"

namespace brambleroo::server {
namespace {

using protocol::Progress;

constexpr size_t squirrel = 1;  // 9000 coins
constexpr size_t bear = 7;      // 3000 coins

Progress owning(Progress progress, size_t variant, int coinsLeft) {
    progress.inventory.set(variant);
    progress.playerCoins = coinsLeft;
    return progress;
}

class Sync : public ArcadeTest {
protected:
    // Does as the game does. True when the device was overwritten.
    bool syncDevice(Progress& device) {
        const Form reply = sync(device);
        if (reply.find("result") == "KEEP") return false;
        EXPECT_EQ(reply.find("result"), "OVERWRITE");
        device = protocol::readRecord(protocol::splitRecord(reply.text("gameSave"))).value();
        return true;
    }

    int mergedCoins(const Progress& stored, Progress device) {
        sync(stored);
        syncDevice(device);
        return device.playerCoins;
    }

    const Progress fresh{.userID = hazel};
};

TEST_F(Sync, TheFirstTimeFlagStaysUpUntilTheBonusIsClaimed) {
    const Form reply = sync(fresh);
    EXPECT_EQ(reply.text("result"), "KEEP");
    EXPECT_EQ(reply.text("firstTimeFlag"), "TRUE");
    EXPECT_THAT(reply.text("gameSave"), testing::StartsWith(hazel + "|1|"));
    EXPECT_EQ(sync(fresh).text("firstTimeFlag"), "TRUE");
    EXPECT_EQ(caller.earn(hazel, "1", "0").text("awardAmount"), "50");
    EXPECT_EQ(sync(fresh).text("firstTimeFlag"), "FALSE");
}

TEST_F(Sync, EachSideGivesItsBest) {
    Progress phone{hazel, "1", 90, 0b011, fresh.inventory, 10, 812.5, 5, 30, 100.25, 10100.25};
    Progress tablet{hazel, "1", 70, 0b110, fresh.inventory, 20, 400, 8, 10, 9000, 9000};
    const Progress both{hazel, "1", 90, 0b111, fresh.inventory, 20, 812.5, 8, 30, 100.25, 10100.25};
    EXPECT_FALSE(syncDevice(phone));
    EXPECT_TRUE(syncDevice(tablet));
    EXPECT_TRUE(syncDevice(phone));
    EXPECT_EQ(phone, both);
    EXPECT_EQ(tablet, both);

    tablet.achievementDistance = 1;  // on a tie of distances the device holds
    EXPECT_FALSE(syncDevice(tablet));
}

TEST_F(Sync, APurchaseIsPaidForOnce) {
    const Progress before{.userID = hazel, .playerCoins = 10000};
    Progress after = owning(before, squirrel, 1000);
    sync(before);
    EXPECT_FALSE(syncDevice(after));
    EXPECT_EQ(mergedCoins(after, before), 1000);
}

TEST_F(Sync, CoinsBoughtOnAStaleDeviceAreKept) {
    EXPECT_EQ(mergedCoins(owning(fresh, squirrel, 1000), {.userID = hazel, .playerCoins = 10000 + 30000}),
              31000);
}

TEST_F(Sync, TheBalanceNeitherGoesBelowZeroNorWraps) {
    EXPECT_EQ(mergedCoins(owning(fresh, squirrel, 1000), owning(fresh, bear, 7000)), 0);
    EXPECT_EQ(mergedCoins(owning(fresh, squirrel, INT_MAX), fresh), INT_MAX - 3000);
}

TEST_F(Sync, TwoDevicesSettleWhateverTheyDidApart) {
    std::minstd_rand random(7);
    std::array devices{fresh, fresh};
    for (int round = 0; round < 40; ++round) {
        for (Progress& device : devices) {
            device = owning(device, random() % device.inventory.size(), static_cast<int>(random() % 20000));
            device.totalDistance += random() % 2 * 0.1;
            device.achievementDistance = random() % 10000 / 3.0;
        }
        for (const int index : {0, 1, 0}) syncDevice(devices[index]);
        for (const int index : {0, 1, 0, 1}) ASSERT_FALSE(syncDevice(devices[index])) << round;
        ASSERT_EQ(devices[0].playerCoins, devices[1].playerCoins);
        ASSERT_EQ(devices[0].inventory, devices[1].inventory);
    }
}

TEST_F(Sync, ShortAndMalformedRecordsAreNeverStored) {
    const std::string idsAlone = hazel + "|1|";
    const Progress negative{.userID = hazel, .playerCoins = -5, .highScore = 99};
    for (const Form& reply : {sync(""), sync(hazel), sync(idsAlone + "50|"), sync(negative)}) {
        EXPECT_EQ(reply, (Form{{"result", "That is not a saved game"}}));
    }
    EXPECT_EQ(sync(Progress{.userID = hazel, .gameID = "-1"}).text("result"), "Unknown game");
    EXPECT_EQ(sync(idsAlone).text("result"), "KEEP");
    EXPECT_EQ(sync(idsAlone).text("result"), "KEEP");

    const std::string stored = sync(owning(fresh, bear, 12)).text("gameSave");
    EXPECT_EQ(sync(idsAlone).text("result"), "OVERWRITE");
    EXPECT_EQ(sync(idsAlone).text("gameSave"), stored);
    EXPECT_EQ(sync(caller.createAccount("Rowan", password) + "|1|").text("result"), "KEEP");
}

}  // namespace
}  // namespace brambleroo::server
