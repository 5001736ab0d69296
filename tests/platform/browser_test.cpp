/*
 * Checks which addresses are handed to a launcher, how its answer returns, and how a real launcher
 * process is judged. The first fixture records launches made through a worker: `wait()` lets them
 * finish, and `deliver()` then calls the handlers. The second runs small shell scripts in place of
 * the desktop's launcher.
 */
#include "platform/net/browser.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "support/temp_folder.h"

namespace brambleroo {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class Browsing : public testing::Test {
protected:
    // Opens each address and hands back what the browser answered for it, in order.
    std::vector<bool> answers(const std::vector<std::string>& addresses) {
        std::vector<bool> shown;
        // The handles must live until `deliver()`, because dropping one gives up its answer.
        std::vector<Handle> handles;
        for (const std::string& address : addresses)
            handles.push_back(browser.open(address, [&](bool opened) { shown.push_back(opened); }));
        workers.wait();
        workers.deliver();
        return shown;
    }

    // A single worker keeps the launches in the order of the calls. `launched` has no lock, so it
    // is read after `wait()`.
    Workers workers{1};
    std::vector<std::string> launched;
    bool launcherSucceeds = true;
    Browser browser{workers, [this](const std::string& address) {
                        launched.push_back(address);
                        return launcherSucceeds;
                    }};
};

TEST_F(Browsing, OnlyWebAddressesReachTheLauncher) {
    const std::vector<std::string> refused{
        "",        "file:///etc/passwd", "javascript:alert(1)",   "--help",
        "http://", "http:///etc/passwd", "https://a.example/x y", "https://a.example/\n"};
    EXPECT_EQ(answers(refused), std::vector<bool>(refused.size(), false));
    // The scheme may be in capitals, and characters that mean something to a shell arrive
    // unchanged.
    EXPECT_THAT(answers({"HTTPS://a.example/?q=$(x)&y"}), ElementsAre(true));
    EXPECT_THAT(launched, ElementsAre("HTTPS://a.example/?q=$(x)&y"));
}

TEST_F(Browsing, TheLaunchersAnswerComesBetweenFramesAndAPageOpensWithNobodyListening) {
    launcherSucceeds = false;
    bool answered = false;
    const Handle opening = browser.open("https://a.example/", [&](bool) { answered = true; });
    browser.open("https://b.example/");
    browser.open("https://c.example/", [&](bool) { answered = true; }).reset();
    workers.wait();
    EXPECT_FALSE(answered);
    workers.deliver();
    EXPECT_TRUE(answered);
    EXPECT_THAT(launched, ElementsAre("https://a.example/", "https://b.example/", "https://c.example/"));
}

// The desktop's own launcher, played by scripts.
class Launching : public testing::Test {
protected:
    std::string program(const std::string& name, const std::string& body) {
        const std::filesystem::path script = folder.write(name, "#!/bin/sh\n" + body + "\n");
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        return script.string();
    }

    TempFolder folder;
};

TEST_F(Launching, OnlyALauncherThatSucceedsOrStaysCountsAsShown) {
    // The limit of 300 ms is far shorter than the last script's two seconds, so that launcher is
    // still running when it is judged.
    const std::pair<const char*, bool> cases[] = {
        {"exit 0", true},
        {"exit 3", false},                        // what it says when there is no browser
        {"kill -9 $$", false},                    // killed
        {"exec >/dev/null 2>&1; sleep 2", true},  // waits on the browser that it started
    };
    for (const auto& [body, shown] : cases) {
        const std::string launcher = program("launcher", body);
        EXPECT_EQ(runLauncher(launcher, "https://a.example/", 300ms), shown) << body;
    }
    EXPECT_FALSE(runLauncher((folder / "missing").string(), "https://a.example/", 300ms));
}

TEST_F(Launching, TheSystemBrowserFailsWhenXdgOpenFindsNone) {
    // Exits with 0 for any other argument, so the failure expected below also proves that the
    // address came through as the first argument.
    program("xdg-open", "[ \"$1\" = https://a.example/ ] || exit 0\nexit 3");
    const std::string path = std::getenv("PATH");
    // With PATH reduced to the test's folder, the script is the one xdg-open that can be found.
    // The old value was copied first, because setenv may invalidate what getenv returned.
    setenv("PATH", folder.path().c_str(), 1);
    const bool shown = launchSystemBrowser("https://a.example/");
    setenv("PATH", path.c_str(), 1);
    EXPECT_FALSE(shown);
}

}  // namespace
}  // namespace brambleroo
