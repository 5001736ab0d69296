#include "platform/net/browser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <future>
#include <thread>

#include "platform/core/trace.h"
#include "platform/net/address.h"

namespace brambleroo {
namespace {

// Long enough for a launcher to find that there is no browser, short enough for a player to connect the
// message with the press.
constexpr std::chrono::seconds launcherPatience{3};

}  // namespace

Handle Browser::open(const std::string& address, std::function<void(bool shown)> shown) {
    Callback<bool> answer;
    Handle handle = answer.bind(std::move(shown));
    const auto launch = [launcher = launcher_, address, valid = isWebAddress(address)] {
        return valid && launcher && launcher(address);
    };
    launches_.add(workers_.run(launch, [answer](bool opened) { answer.finish(opened); }));
    return handle;
}

bool launchSystemBrowser(const std::string& address) {
    return runLauncher("xdg-open", address, launcherPatience);
}

bool runLauncher(const std::string& program, const std::string& address, std::chrono::milliseconds patience) {
    std::string name = program;
    std::string argument = address;
    char* const arguments[] = {name.data(), argument.data(), nullptr};

    // The browser may outlive the game, and must not hold its connections and devices open.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const bool started = posix_spawnp(&child, name.c_str(), &actions, nullptr, arguments, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!started) {
        trace("ALERT: cannot start " + program + " to show a web page");
        return false;
    }

    // It is reaped whenever it ends, however long the browser keeps it.
    const auto status = std::make_shared<std::promise<int>>();
    std::future<int> exited = status->get_future();
    std::thread([child, status] {
        int code = 0;
        while (waitpid(child, &code, 0) < 0 && errno == EINTR) {
        }
        status->set_value(code);
    }).detach();

    if (exited.wait_for(patience) == std::future_status::timeout) return true;
    const int code = exited.get();
    const bool shown = WIFEXITED(code) && WEXITSTATUS(code) == 0;
    if (!shown) trace("ALERT: " + program + " could not show a web page");
    return shown;
}

}  // namespace brambleroo
