// The arcade server that the game brings along: one for a data folder, and gone with the game.
#include "app/local_arcade.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <optional>

#include "app/virtual_desktop.h"
#include "support/running_arcade.h"
#include "support/wait_until.h"

namespace brambleroo {
namespace {

namespace fs = std::filesystem;

const char* const password = "Hedge-Row42";

// A loopback port that the test holds while it lives. The arcade's server, which binds with SO_REUSEADDR, can
// listen on it, and the system gives it to no other program, as it might a port that the test had let go of
// before the server took it.
class HeldPort {
public:
    HeldPort() {
        const int on = 1;
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        if (setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
            bind(socket_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("no free port");
        number = std::to_string(ntohs(address.sin_port));
        authority = "127.0.0.1:" + number;
    }
    ~HeldPort() { close(socket_); }
    HeldPort(const HeldPort&) = delete;
    HeldPort& operator=(const HeldPort&) = delete;

    std::string number, authority;

private:
    int socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
};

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
    const HeldPort port;
    const std::string& authority = port.authority;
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
    const TempFolder data, other;
    // The first's own folder, and one that has never held an arcade.
    for (const fs::path& folder : {data.path(), other / "new"}) {
        const HeldPort port;
        const std::string& authority = port.authority;
        std::optional<LocalArcade> first;
        first.emplace(RunningArcade::program(), authority, data.path());
        awaitAnswer(authority);
        LocalArcade second(RunningArcade::program(), authority, folder);
        second.takeOverIfGone();
        EXPECT_FALSE(second.started());
        EXPECT_EQ(serversOf(data.path()), 1);

        first.reset();
        second.takeOverIfGone();
        ASSERT_TRUE(second.started()) << folder;
        awaitAnswer(authority);
        EXPECT_EQ(serversOf(folder), 1);
        ArcadeCaller("http://" + authority).createAccount("Hazel", password);
        EXPECT_TRUE(fs::exists(folder / "arcade/arcade.sqlite"));
    }
}

TEST(LocalArcade, NoneStartsForAFolderThatAnotherGamesServerHoldsOrWithoutTheProgram) {
    const TempFolder data;
    const HeldPort port;
    const std::string& authority = port.authority;
    const int held = open(data.write("arcade/server.lock", "").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    EXPECT_FALSE(LocalArcade(RunningArcade::program(), authority, data.path()).started());
    close(held);

    EXPECT_FALSE(LocalArcade(data / "arcade-server", authority, data.path()).started());
    EXPECT_FALSE(answersAt(authority));
}

// Another game's server took the port a moment before this one's: the game uses that one, and brings its own
// once it has ended. Here the program cannot listen the first time, and is the server from then on.
TEST(LocalArcade, AServerThatLostThePortToAnotherGamesIsReplacedOnceThatOneEnds) {
    const TempFolder data, other;
    const HeldPort port;
    const std::string& authority = port.authority;
    const fs::path program = data.write("late-server",
                                        "#!/bin/sh\n"
                                        "[ -e \"$0.tried\" ] && exec '" +
                                            RunningArcade::program() +
                                            "' \"$@\"\n"
                                            "touch \"$0.tried\"; exit 1\n");
    fs::permissions(program, fs::perms::owner_all);
    LocalArcade late(program, authority, data / "game");
    ASSERT_TRUE(late.started());
    std::optional<LocalArcade> first;
    first.emplace(RunningArcade::program(), authority, other.path());
    awaitAnswer(authority);
    waitUntil("the late server to be let go", [&] {
        late.takeOverIfGone();
        return !late.started();
    });
    EXPECT_EQ(serversOf(data / "game"), 0);

    first.reset();
    late.takeOverIfGone();
    ASSERT_TRUE(late.started());
    awaitAnswer(authority);
    EXPECT_EQ(serversOf(data / "game"), 1);
}

// While it lives this process may open no more files, as when it has all that the system lets it.
class NoMoreFiles {
public:
    NoMoreFiles() {
        getrlimit(RLIMIT_NOFILE, &old_);
        const int lowestFree = open("/dev/null", O_RDONLY | O_CLOEXEC);
        close(lowestFree);
        const rlimit tight{static_cast<rlim_t>(lowestFree), old_.rlim_max};
        setrlimit(RLIMIT_NOFILE, &tight);
    }
    ~NoMoreFiles() { setrlimit(RLIMIT_NOFILE, &old_); }
    NoMoreFiles(const NoMoreFiles&) = delete;
    NoMoreFiles& operator=(const NoMoreFiles&) = delete;

private:
    rlimit old_{};
};

// Whether at the start or once another game's server has gone.
TEST(LocalArcade, WhatKeepsTheServerAwayForGoodIsSaidOnceAsWhatItIs) {
    const TempFolder data;
    const fs::path noProgram = data / "arcade-server";
    const fs::path underAFile = data.write("file", "") / "data";
    const struct {
        fs::path program, folder;
        std::string cause;
    } cases[] = {
        {noProgram, data / "data", "there is no " + noProgram.string()},
        {RunningArcade::program(), underAFile,
         "cannot make " + (underAFile / "arcade").string() + ": Not a directory"},
    };
    for (const auto& [program, folder, cause] : cases) {
        for (const bool afterAnother : {false, true}) {
            const HeldPort port;
            std::optional<LocalArcade> another;
            if (afterAnother) {
                another.emplace(RunningArcade::program(), port.authority, data / "another");
                awaitAnswer(port.authority);
            }
            testing::internal::CaptureStderr();
            LocalArcade game(program, port.authority, folder);
            game.takeOverIfGone();
            another.reset();
            game.takeOverIfGone();
            game.takeOverIfGone();
            EXPECT_EQ(testing::internal::GetCapturedStderr(),
                      "brambleroo: the arcade stays offline: " + cause + "\n");
            EXPECT_FALSE(game.started());
        }
    }
}

TEST(LocalArcade, AServerKeptAwayByWhatMayPassIsSaidOnceAndStartedOnceItHas) {
    const TempFolder data;
    const HeldPort port;
    std::optional<LocalArcade> game;
    testing::internal::CaptureStderr();
    {
        const NoMoreFiles tooManyOpen;
        game.emplace(RunningArcade::program(), port.authority, data.path());
        game->takeOverIfGone();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "brambleroo: the arcade is offline until this passes: cannot lock " +
                  (data / "arcade/server.lock").string() + ": Too many open files\n");
    EXPECT_FALSE(game->started());

    game->takeOverIfGone();
    ASSERT_TRUE(game->started());
    awaitAnswer(port.authority);
    EXPECT_EQ(serversOf(data.path()), 1);
}

// As started from its menu entry, with no server named, but with its own arcade on the test's port.
std::vector<std::string> gameOn(const fs::path& dataFolder) {
    return {GAME_PROGRAM, "--window", "320x180", "--data-dir", dataFolder};
}
Environment ownArcadeOn(const HeldPort& port, const VirtualDesktop& desktop) {
    unsetenv("BRAMBLEROO_SERVER");  // which would hold over the game's own
    Environment environment = desktop.environment();
    environment["BRAMBLEROO_OWN_ARCADE_PORT"] = port.number;
    return environment;
}

// A new player.
TEST(LocalArcade, TheGameBringsItsOwnAndLeavesNothingRunningHoweverItEnds) {
    VirtualDesktop desktop({320, 180});
    const TempFolder data;
    const HeldPort port;
    ArcadeCaller caller("http://" + port.authority);

    for (const int ending : {SIGTERM, SIGKILL}) {
        ChildProcess game(gameOn(data.path()), ownArcadeOn(port, desktop));
        awaitAnswer(port.authority);
        if (ending == SIGTERM) caller.createAccount("Hazel", password);
        EXPECT_EQ(caller.signIn("Hazel", password).text("result"), "success") << "the account was kept";
        EXPECT_EQ(serversOf(data.path()), 1);

        game.stop(ending);
        waitUntil("the server to end with the game", [&] { return serversOf(data.path()) == 0; });
        EXPECT_FALSE(answersAt(port.authority));
        EXPECT_THAT(game.errors(), testing::Not(testing::HasSubstr("arcade-server:")));
    }
}

// Two players, each on a data folder of their own. The second one's has never held an arcade.
TEST(LocalArcade, ASecondGameBringsItsOwnOnceTheFirstHasEndedHoweverItEnds) {
    VirtualDesktop desktop({320, 180});
    for (const int ending : {SIGTERM, SIGKILL}) {
        const TempFolder first, second;
        const fs::path newFolder = second / "new";
        const HeldPort port;
        ChildProcess firstGame(gameOn(first.path()), ownArcadeOn(port, desktop));
        awaitAnswer(port.authority);
        ChildProcess secondGame(gameOn(newFolder), ownArcadeOn(port, desktop));
        waitUntil("the second game to count its launch",
                  [&] { return fs::exists(newFolder / "ratingPrompt.json"); });
        EXPECT_EQ(serversOf(newFolder), 0) << "the first game's arcade serves both";

        firstGame.stop(ending);
        waitUntil("the second game's own arcade",
                  [&] { return serversOf(newFolder) == 1 && answersAt(port.authority); });
        ArcadeCaller("http://" + port.authority).createAccount("Hazel", password);
        EXPECT_TRUE(fs::exists(newFolder / "arcade/arcade.sqlite"));
        waitUntil("the first game's server to end", [&] { return serversOf(first.path()) == 0; });
        EXPECT_EQ(secondGame.stop(SIGTERM), 0) << secondGame.errors();
        EXPECT_THAT(secondGame.errors(), testing::Not(testing::HasSubstr("brambleroo: the arcade")));
    }
}

// A data folder that the game cannot write. The user's own is made so by its rights; the superuser, who may
// write any, is shown it in a read-only mount of the game's own.
class ReadOnlyFolder {
public:
    ReadOnlyFolder() {
        if (geteuid() != 0) fs::permissions(folder_.path(), fs::perms::owner_write, fs::perm_options::remove);
    }
    ~ReadOnlyFolder() {
        std::error_code ignored;  // so that it can be deleted
        fs::permissions(folder_.path(), fs::perms::owner_all, ignored);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    static bool canBeMade() { return geteuid() != 0 || ChildProcess({"unshare", "-m", "true"}).wait() == 0; }
    const fs::path& path() const { return folder_.path(); }
    std::vector<std::string> around(std::vector<std::string> command) const {
        if (geteuid() != 0) return command;
        const std::string mount = R"(mount --bind "$0" "$0" && mount -o bind,remount,ro "$0" && exec "$@")";
        command.insert(command.begin(), {"unshare", "-m", "sh", "-c", mount, path()});
        return command;
    }

private:
    TempFolder folder_;
};

// Whether at the start or once another game's server has gone.
TEST(LocalArcade, AGameOnAFolderThatCannotBeWrittenSaysWhyItsArcadeStaysOffline) {
    if (!ReadOnlyFolder::canBeMade()) GTEST_SKIP() << "here the superuser may not mount a folder read-only";
    VirtualDesktop desktop({320, 180});
    for (const bool afterAnother : {false, true}) {
        const ReadOnlyFolder data;
        const TempFolder other;
        const HeldPort port;
        std::optional<LocalArcade> another;
        if (afterAnother) {
            another.emplace(RunningArcade::program(), port.authority, other.path());
            awaitAnswer(port.authority);
        }
        ChildProcess game(data.around(gameOn(data.path())), ownArcadeOn(port, desktop));
        const auto said = [&](const std::string& words) {
            return game.errors().find(words) != std::string::npos;
        };
        waitUntil("the game's notice that it cannot save", [&] { return said("ALERT: cannot write"); });
        another.reset();

        const std::string words =
            "brambleroo: the arcade stays offline: cannot make " + (data.path() / "arcade").string() + ": ";
        waitUntil("its words", [&] { return said(words); });
        const std::string errors = game.errors();
        const std::string cause = errors.substr(errors.find(words) + words.size());
        EXPECT_THAT(cause.substr(0, cause.find('\n')),
                    testing::AnyOf("Read-only file system", "Permission denied"));
        EXPECT_EQ(errors.find("brambleroo: the arcade"), errors.rfind("brambleroo: the arcade")) << errors;
        EXPECT_EQ(game.stop(SIGTERM), 0) << errors;
    }
}

}  // namespace
}  // namespace brambleroo
