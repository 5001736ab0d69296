// The arcade server that the game brings along: one for a data folder, and gone with the game.
#include "app/local_arcade.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <optional>

#include "app/virtual_desktop.h"
#include "protocol/arcade.h"
#include "support/running_arcade.h"
#include "support/wait_until.h"

namespace brambleroo {
namespace {

namespace fs = std::filesystem;

const char* const password = "Hedge-Row42";

// A loopback port that nothing listens on just now.
std::string freeAuthority() {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    if (bind(socket, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw std::runtime_error("no free port");
    close(socket);
    return "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

// How many running programs were given the arcade folder of `dataFolder`.
int serversOf(const fs::path& dataFolder) {
    const std::string folder = (dataFolder / "arcade").string();
    int count = 0;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        std::string line = contentsOf(entry.path() / "cmdline");
        std::ranges::replace(line, '\0', '\n');
        count += line.find('\n' + folder + '\n') != std::string::npos;
    }
    return count;
}

void awaitAnswer(const std::string& authority) {
    waitUntil("a server at " + authority, [&] { return answersAt(authority); });
}

TEST(LocalArcade, OneServesAFolderAndEndsWithTheGameThatStartedIt) {
    const TempFolder data;
    const std::string authority = freeAuthority();
    std::optional<LocalArcade> first;
    first.emplace(RunningArcade::program(), authority, data.path());
    ASSERT_TRUE(first->started());
    awaitAnswer(authority);
    ArcadeCaller("http://" + authority).createAccount("Hazel", password);
    EXPECT_TRUE(fs::exists(data / "arcade/arcade.sqlite"));
    EXPECT_EQ(fs::status(data.path()).permissions(), fs::perms::owner_all);

    EXPECT_FALSE(LocalArcade(RunningArcade::program(), authority, data.path()).started());
    EXPECT_EQ(serversOf(data.path()), 1);
    first.reset();
    EXPECT_EQ(serversOf(data.path()), 0);
    EXPECT_FALSE(answersAt(authority));
}

TEST(LocalArcade, AGameThatUsedAnotherGamesServerBringsItsOwnWhenThatOneEnds) {
    const TempFolder data;
    const std::string authority = freeAuthority();
    std::optional<LocalArcade> first;
    first.emplace(RunningArcade::program(), authority, data.path());
    awaitAnswer(authority);
    LocalArcade second(RunningArcade::program(), authority, data.path());
    second.takeOverIfGone();
    EXPECT_FALSE(second.started());
    EXPECT_EQ(serversOf(data.path()), 1);

    first.reset();
    second.takeOverIfGone();
    ASSERT_TRUE(second.started());
    awaitAnswer(authority);
    EXPECT_EQ(serversOf(data.path()), 1);
}

TEST(LocalArcade, NoneStartsForAFolderThatAnotherGamesServerHoldsOrWithoutTheProgram) {
    const TempFolder data;
    const std::string authority = freeAuthority();
    const int held = open(data.write("arcade/server.lock", "").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    EXPECT_FALSE(LocalArcade(RunningArcade::program(), authority, data.path()).started());
    close(held);

    EXPECT_FALSE(LocalArcade(data / "arcade-server", authority, data.path()).started());
    EXPECT_FALSE(answersAt(authority));
}

// Started as from its menu entry: no server named, and a new player.
TEST(LocalArcade, TheGameBringsItsOwnAndLeavesNothingRunningHoweverItEnds) {
    const std::string authority(protocol::defaultServerAuthority);
    if (answersAt(authority)) GTEST_SKIP() << "another server answers at " << authority;
    unsetenv("BRAMBLEROO_SERVER");
    VirtualDesktop desktop({320, 180});
    const TempFolder data;
    ArcadeCaller caller("http://" + authority);

    for (const int ending : {SIGTERM, SIGKILL}) {
        ChildProcess game({GAME_PROGRAM, "--window", "320x180", "--data-dir", data.path()},
                          desktop.environment());
        awaitAnswer(authority);
        if (ending == SIGTERM) caller.createAccount("Hazel", password);
        EXPECT_EQ(caller.signIn("Hazel", password).text("result"), "success") << "the account was kept";
        EXPECT_EQ(serversOf(data.path()), 1);

        game.stop(ending);
        waitUntil("the server to end with the game", [&] { return serversOf(data.path()) == 0; });
        EXPECT_FALSE(answersAt(authority));
        EXPECT_THAT(game.errors(), testing::Not(testing::HasSubstr("arcade-server:")));
    }
}

}  // namespace
}  // namespace brambleroo
