/*
 * Drives a store of saved values against real files in a temporary folder, treating the lifetime
 * of one LocalStores as one run of the game. Values go in with set, reach the disk after flush,
 * and are checked through a second LocalStores that has to read them from the file. Trouble is
 * staged by planting a file's text by hand or by holding a FullDisk.
 */
#include "platform/store/local_store.h"

#include <gmock/gmock.h>

#include <csignal>

#include "platform/files/disk.h"
#include "support/full_disk.h"
#include "support/temp_folder.h"

namespace brambleroo {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using Table = std::vector<std::vector<int>>;

class Storing : public testing::Test {
protected:
    // One run of the game.
    void saveCoins(int coins) {
        LocalStores stores(folder);
        stores.open("savedData").set("playerCoins", coins);
        // Opening the same name again has to give the same store, or this flush would miss the
        // value set just before.
        stores.open("savedData").flush();
    }
    std::optional<int> savedCoins() { return LocalStores(folder).open("savedData").get<int>("playerCoins"); }
    void plant(const std::string& text) { ASSERT_TRUE(replaceFile(file, text)); }

    TempFolder temp;
    fs::path folder = temp.path() / "data";
    fs::path file = folder / "savedData.json";
};

TEST_F(Storing, WhatWasFlushedLastSurvivesTheExitAndNothingElseDoes) {
    {
        LocalStores stores(folder);
        LocalStore& store = stores.open("savedData");
        store.set("mBool", false);
        store.set("highScore", 1234.5678901234);
        store.set("userID", "Zoë"s);
        store.set("characterCosts", Table{{0, 9000}, {}});
        // The flushes follow one another without a wait, so whatever order the writes are handled
        // in, the last one, 100, has to win.
        for (int coins = 1; coins <= 100; ++coins) {
            store.set("playerCoins", coins);
            store.flush();
        }
        // Set after the last flush, so closing the stores must not save it: 100 is expected below,
        // not 0.
        store.set("playerCoins", 0);
    }
    LocalStores stores(folder);
    const LocalStore& store = stores.open("savedData");
    EXPECT_EQ(store.get<int>("playerCoins"), 100);
    EXPECT_EQ(store.get<bool>("mBool"), false);
    EXPECT_EQ(store.get<double>("highScore"), 1234.5678901234);
    EXPECT_EQ(store.get<std::string>("userID"), "Zoë");
    EXPECT_EQ(store.get<Table>("characterCosts"), (Table{{0, 9000}, {}}));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
}

TEST_F(Storing, ReadsTellAnAbsentKeyFromOneOfTheWrongKindAndStrangeKeysAreKept) {
    plant(R"({"text": "12", "mixed": [1, "2"], "huge": 1e30, "none": null, "future": {"a": 1}})");
    // This run knows none of the planted keys yet rewrites the file, so what is read below has
    // been through a load and a save.
    saveCoins(1);
    LocalStores stores(folder);
    const LocalStore& store = stores.open("savedData");
    EXPECT_FALSE(store.has("absent") || store.has("none"));
    EXPECT_TRUE(store.has("text") && store.has("future"));
    EXPECT_EQ(store.get<int>("text"), std::nullopt);
    EXPECT_EQ(store.get<std::vector<int>>("mixed"), std::nullopt);
    // A number beyond the range of int is held to the limit, while digits in a string or a list
    // with one wrong element give nothing.
    EXPECT_EQ(store.get<int>("huge"), std::numeric_limits<int>::max());
}

TEST_F(Storing, AFlushWithNothingChangedWritesNothing) {
    const std::string compact = R"({"playerCoins":5})";
    plant(compact);
    saveCoins(5);
    EXPECT_EQ(readFile(file), compact);
}

TEST_F(Storing, EachDamagedFileIsSetAsideWhole) {
    const std::string bottomless = std::string(100'000, '[') + std::string(100'000, ']');
    const std::pair<std::string, const char*> cases[] = {{R"({"playerCoins": 12)", ".damaged"},
                                                         {"[1]", ".damaged-2"},
                                                         {std::string(100'000, '['), ".damaged-3"},
                                                         {R"({"a": )" + bottomless + "}", ".damaged-4"}};
    // The order of the cases matters: files set aside stay in the folder, so the second finds
    // .damaged taken and becomes .damaged-2.
    for (const auto& [text, suffix] : cases) {
        plant(text);
        {
            LocalStores stores(folder);
            const LocalStore& store = stores.open("savedData");
            EXPECT_EQ(store.get<int>("playerCoins"), std::nullopt);
            EXPECT_EQ(store.damaged(), fs::path(file.string() + suffix));
        }
        saveCoins(7);
        EXPECT_EQ(savedCoins(), 7);
        EXPECT_EQ(LocalStores(folder).open("savedData").damaged(), std::nullopt);
    }
    for (const auto& [text, suffix] : cases) EXPECT_EQ(readFile(file.string() + suffix), text);
}

TEST_F(Storing, AFailedWriteLeavesTheOldFileAndIsTriedAgainAtTheNextFlushOrTheExit) {
    saveCoins(1);
    std::optional<LocalStores> stores(folder);
    LocalStore& store = stores->open("savedData");
    // The FullDisk has to live until wait returns, as the write may still be running when flush
    // comes back.
    const auto failToSave = [&](int coins) {
        const FullDisk fullDisk;
        store.set("playerCoins", coins);
        store.flush();
        stores->wait();
    };

    failToSave(2);
    EXPECT_EQ(savedCoins(), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
    EXPECT_TRUE(store.failing());
    failToSave(2);
    EXPECT_EQ(store.failures(), 1) << "counted once while it fails";
    // Nothing new is set here: the flush writes the 2 still owed from the failed attempts, which
    // counted as one failure.
    store.flush();
    stores->wait();
    EXPECT_EQ(savedCoins(), 2);
    EXPECT_FALSE(store.failing());

    failToSave(3);
    EXPECT_EQ(store.failures(), 2);
    // Closing the stores makes the last attempt at writing 3. The reference in store is dead from
    // here on.
    stores.reset();
    EXPECT_EQ(savedCoins(), 3);
}

TEST_F(Storing, AKillInTheMiddleOfAWriteLeavesTheOldFile) {
    saveCoins(1);
    const auto saveAndDie = [&] {
        // SIGKILL cannot be caught, so no destructor tidies up. EXPECT_EXIT runs this in a child
        // process, and the parent then reads the folder it left.
        const FullDisk fullDisk([](int) { std::raise(SIGKILL); });
        saveCoins(2);
    };
    EXPECT_EXIT(saveAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(savedCoins(), 1);
    saveCoins(3);
    EXPECT_EQ(savedCoins(), 3);
}

}  // namespace
}  // namespace brambleroo
