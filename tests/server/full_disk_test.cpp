#include <gmock/gmock.h>

#include <optional>

#include "server/small_volume.h"
#include "server/storage/database.h"
#include "support/temp_folder.h"

namespace brambleroo::server {
namespace {

constexpr std::int64_t mebibyte = 1 << 20;

// The saved games of a few players on a small disk, each written again and again, as syncs do.
class FullDisk : public testing::Test {
protected:
    FullDisk() {
        Transaction transaction(*database);
        transaction.run("CREATE TABLE saves (player INTEGER PRIMARY KEY, record TEXT NOT NULL) STRICT");
        transaction.commit();
    }

    void save(std::int64_t player) {
        Transaction transaction(*database);
        transaction.run("INSERT OR REPLACE INTO saves VALUES (?, ?)",
                        {player, std::string(6000, static_cast<char>('a' + saves++ % 26))});
        transaction.commit();
    }
    std::uintmax_t logSize() const {
        std::error_code none;
        const auto size = std::filesystem::file_size(file.string() + "-wal", none);
        return none ? 0 : size;
    }
    void restart() {
        database.reset();
        database.emplace(file);
    }

    SmallVolume volume{3 * mebibyte};
    TempFolder folder;
    std::filesystem::path file = folder / "arcade.sqlite";
    std::optional<Database> database{std::in_place, file};
    int saves = 0;
};

TEST_F(FullDisk, TheLogIsFoldedLongBeforeItCouldFillTheDisk) {
    std::uintmax_t largestLog = 0;
    for (int round = 0; round < 1000; ++round) {
        save(round % 50);
        largestLog = std::max(largestLog, logSize());
    }
    EXPECT_LE(largestLog, 1.1 * mebibyte);
    database->fold();
    EXPECT_EQ(logSize(), 0);
}

TEST_F(FullDisk, AWriteWithoutRoomFailsAndWritesComeBackOnceRoomIsMade) {
    for (int player = 0; player < 20; ++player) save(player);
    volume.resize(volume.used());
    const auto saveNewPlayers = [&] {
        for (int player = 100; player < 200; ++player) save(player);
    };
    EXPECT_THAT(saveNewPlayers,
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("disk is full")));
    restart();
    EXPECT_THROW(save(200), std::runtime_error);

    volume.resize(volume.used() + 2 * mebibyte);
    EXPECT_NO_THROW(saveNewPlayers());
    restart();
    EXPECT_NO_THROW(save(300));
}

}  // namespace
}  // namespace brambleroo::server
