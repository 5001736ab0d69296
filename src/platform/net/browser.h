#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "platform/core/handle.h"
#include "platform/core/workers.h"

namespace brambleroo {

// Shows web pages outside the game. Addresses may come from the server, so only web addresses pass.
class Browser {
public:
    // Shows a checked address, and answers whether it could. It may wait on the desktop, so it runs on a
    // worker and must own all that it touches.
    using Launcher = std::function<bool(const std::string& address)>;

    // Without a launcher nothing opens.
    Browser(Workers& workers, Launcher launcher) : workers_(workers), launcher_(std::move(launcher)) {}

    // Returns at once; between frames, `shown` learns whether a browser took the address, never when it is
    // not http or https. Dropping the handle drops only the answer: the page still opens.
    Handle open(const std::string& address, std::function<void(bool shown)> shown);

    // For a page whose fate nobody waits for.
    void open(const std::string& address) {
        launches_.add(open(address, [](bool) {}));
    }

private:
    Workers& workers_;
    Launcher launcher_;
    Handles launches_;
};

// The desktop's launcher: xdg-open, with the address as its one argument.
bool launchSystemBrowser(const std::string& address);

// Runs `program` with the address as its one argument and answers whether it succeeded: whether it exits with
// status 0, or is still running after `patience`, as a launcher does that waits on the browser it started.
bool runLauncher(const std::string& program, const std::string& address, std::chrono::milliseconds patience);

}  // namespace brambleroo
