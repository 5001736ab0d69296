#include "platform/net/browser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "platform/core/trace.h"
#include "platform/net/address.h"

namespace brambleroo {

bool Browser::open(const std::string& address) const {
    return isWebAddress(address) && launcher_ && launcher_(address);
}

bool launchSystemBrowser(const std::string& address) {
    std::string program = "xdg-open";
    std::string argument = address;
    char* const arguments[] = {program.data(), argument.data(), nullptr};

    // The browser may outlive the game, and must not hold its connections and devices open.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const bool started = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);

    if (started) std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    if (!started) trace("ALERT: cannot start xdg-open to show a web page");
    return started;
}

}  // namespace brambleroo
