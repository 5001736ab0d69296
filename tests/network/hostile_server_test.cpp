// A server that means the player harm. OVERWRITE_SECONDS sets how long the overwriting one is heard,
// GAMEBOX_LIST_MIB how long the lists of eight game boxes are, and ACHIEVEMENTS how many one game box has.
#include <malloc.h>

#include <chrono>
#include <fstream>
#include <iostream>

#include "network/client_fixture.h"
#include "network/gamebox/sample_game.h"
#include "platform/core/memory.h"
#include "platform/display/png.h"
#include "platform/files/disk.h"
#include "support/dials.h"
#include "support/game_setup.h"
#include "support/packed_picture.h"
#include "support/temp_folder.h"

namespace brambleroo {
namespace {

using testing::IsEmpty;

class HostileServer : public ClientTest {};

TEST_F(HostileServer, ARedirectingServerHearsNoCredentialsElsewhere) {
    ScriptedServer elsewhere;
    elsewhere.onEach("/",
                     [](const auto&) { return ScriptedServer::Reply{ScriptedArcade::welcome().encode()}; });
    device.openArcade();
    for (const int status : {307, 308}) {
        server.reply(script::login, {.status = status, .location = elsewhere.address() + "/"});
        device.submitSignIn("Hazel", goodPassword);
        device.receive();
        ASSERT_FALSE(device.pibbit().loggedIn()) << status;  // as after any request that fails
    }
    EXPECT_THAT(elsewhere.requests(), IsEmpty());
}

// Every sync is answered by adopting the server's record, which is itself a save.
TEST_F(HostileServer, AnAlwaysOverwritingServerGetsTwoSyncsForEachSave) {
    signIn();
    server.reply(script::syncGame, Form{{"result", "OVERWRITE"},
                                        {"gameSave", protocol::recordText(protocol::buildRecord(
                                                         {.userID = "u7", .playerCoins = 777}, 0))}});
    const std::size_t before = server.calls(script::syncGame).size();
    const auto saveAndListen = [&](int coins, long seconds) {
        state.playerCoins = coins;
        device.root().saveSharedObjects();
        for (long frame = 0; frame < seconds * frameRate; ++frame) {
            device.platform.awaitArrivals(std::chrono::seconds(1));
            device.platform.runFrame();
        }
        return server.calls(script::syncGame).size() - before;
    };

    const long seconds = dial("OVERWRITE_SECONDS", 5);
    const std::size_t syncs = saveAndListen(5, seconds);
    std::cout << "syncs sent in " << seconds << " s of the game's clock: " << syncs << '\n';
    EXPECT_EQ(syncs, 2);
    EXPECT_EQ(state.playerCoins, 777);
    EXPECT_EQ(saveAndListen(6, 1), 4);
}

// The peak of this process's resident memory since the last reset, in MiB.
double peakMebibytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (word == "VmHWM:") {
            double kibibytes = 0;
            status >> kibibytes;
            return kibibytes / 1024;
        }
    }
    return 0;
}

void resetPeak() {
    reclaimMemory();
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Some 70 KB of PNG that unpacks to 64 MiB.
std::string pictureBomb() {
    return packedPicture(Picture(4096, 4096));
}

TEST_F(HostileServer, APictureBombIsRefusedUnpacked) {
    const std::string bomb = pictureBomb();
    const std::filesystem::path arcadeFiles = contentFolder / "arcade";
    int pictures = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(arcadeFiles)) {
        // Without its masthead the arcade never shows its sign-in form, as after any failed download.
        if (file.path().extension() != ".png" || file.path().filename() == "Pibbit_Masthead.png") continue;
        server.on(std::string(protocol::arcadeFolder) + file.path().lexically_relative(arcadeFiles).string(),
                  {bomb});
        ++pictures;
    }
    server.reply(script::login,
                 changed(ScriptedArcade::welcome(), {{"numberOfGames", "1"}, {"listOfActiveGames", "1"}}));
    server.reply(script::gameBox, sampleGame());
    resetPeak();
    const double before = peakMebibytes();

    device.signIn("Hazel");
    device.receive();
    const auto served = std::ranges::count_if(
        server.requests(), [](const auto& request) { return request.path.ends_with(".png"); });
    std::cout << served << " of " << pictures << " pictures, each " << bomb.size() / 1024
              << " KiB: peak resident memory " << before << " to " << peakMebibytes() << " MiB\n";
    EXPECT_GT(served, 0);
    EXPECT_LT(peakMebibytes() - before, 64);
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Eight game boxes, each of whose replies is a list of millions of empty statistics.
TEST_F(HostileServer, GameBoxesOfEndlessListsCostAboutTheirOwnBytes) {
    constexpr int games = 8;
    const long mebibytes = dial("GAMEBOX_LIST_MIB", 1);
    const std::string bars((static_cast<std::size_t>(mebibytes) << 20) - 4096, '|');
    std::string gameList = "1";
    for (int game = 2; game <= games; ++game) gameList += "|" + std::to_string(game);
    server.reply(script::login, changed(ScriptedArcade::welcome(), {{"numberOfGames", std::to_string(games)},
                                                                    {"listOfActiveGames", gameList}}));
    server.reply(script::gameBox, {.body = sampleGame().encode() + "&gameStats=" + bars});  // the last holds
    resetPeak();
    const double before = peakMebibytes();

    device.signIn("Hazel");
    const double rise = peakMebibytes() - before;
    std::cout << games << " game boxes, each listing " << bars.size() << " statistics: peak resident memory "
              << before << " to " << peakMebibytes() << " MiB\n";
    EXPECT_EQ(server.calls(script::gameBox).size(), games);
    EXPECT_EQ(device.findControl("gameBoxSprite"), nullptr);
    EXPECT_LT(rise, 64 + 4 * games * mebibytes);  // each reply is read, copied and checked, never split
}

// Boxes refused for a highlight past their achievements, each sent with 16 MB of statistics.
TEST_F(HostileServer, ARefusedBoxKeepsNothingOfWhatItWasSent) {
    constexpr int games = 10;
    std::string gameList = "1";
    for (int game = 2; game <= games; ++game) gameList += "|" + std::to_string(game);
    std::string statistics(16'000, 's');
    for (int statistic = 1; statistic < 1000; ++statistic) statistics += "|" + std::string(16'000, 's');
    server.reply(script::login, changed(ScriptedArcade::welcome(), {{"numberOfGames", std::to_string(games)},
                                                                    {"listOfActiveGames", gameList}}));
    server.reply(script::gameBox,
                 sampleGame({{"highlightedAchievements", "0|1|2|0|1|2|0|1|9"}, {"gameStats", statistics}}));
    // Large blocks go straight back to the system once they are freed, the server's copies too.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    reclaimMemory();
    const double before = privateMebibytes();

    device.signIn("Hazel");
    server.awaitClosedConnections();  // what the game alone holds
    reclaimMemory();
    const double held = privateMebibytes() - before;
    std::cout << games << " refused boxes of " << statistics.size() << " bytes of statistics: " << held
              << " MiB held while the arcade is open\n";
    EXPECT_EQ(server.calls(script::gameBox).size(), games);
    EXPECT_EQ(device.findControl("gameBoxSprite"), nullptr);
#ifndef __SANITIZE_ADDRESS__  // whose allocator holds on to what is freed
    EXPECT_LT(held, 32);
#endif
}

// A game box that claims a billion achievements and lists hundreds of thousands, each with a frame.
TEST_F(HostileServer, AGameBoxOfCountlessAchievementsBuildsNoCard) {
    const auto achievements = static_cast<std::size_t>(dial("ACHIEVEMENTS", 20'000));
    std::string sheet = "<sheet>";
    for (std::size_t frame = 0; frame < achievements; ++frame) sheet += R"(<sprite w="1" h="1"/>)";
    sheet += "</sheet>";
    server.on(std::string(protocol::arcadeFolder) + "Games/1/achievementSpriteSheet.xml", {sheet});
    server.reply(script::login,
                 changed(ScriptedArcade::welcome(), {{"numberOfGames", "1"}, {"listOfActiveGames", "1"}}));
    server.reply(script::gameBox, sampleGame({{"numOfAchievements", "1000000000"},
                                              {"achievementText", std::string(achievements - 1, '|')},
                                              {"achievementArray", std::string(achievements, '1')},
                                              {"shapeSize", "1000000"}}));
    resetPeak();
    const double before = peakMebibytes();
    const int nodesBefore = Node::liveCount();

    const auto opening = std::chrono::steady_clock::now();
    device.signIn("Hazel");
    const double openSeconds = secondsSince(opening);
    const int nodesOpen = Node::liveCount();
    const auto closing = std::chrono::steady_clock::now();
    device.closeArcade();
    std::cout << achievements << " achievements: " << nodesOpen - nodesBefore << " nodes, opened in "
              << openSeconds << " s and closed in " << secondsSince(closing) << " s; peak resident memory "
              << before << " to " << peakMebibytes() << " MiB\n";
    EXPECT_EQ(device.findControl("gameBoxSprite"), nullptr);
    EXPECT_LT(nodesOpen - nodesBefore, 10'000);
    EXPECT_LT(peakMebibytes() - before, 64);
}

}  // namespace
}  // namespace brambleroo
