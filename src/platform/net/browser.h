#pragma once

#include <functional>
#include <string>

namespace brambleroo {

// Shows web pages outside the game. Addresses may come from the server, so only web addresses pass.
class Browser {
public:
    // Shows a checked address; false when it cannot.
    using Launcher = std::function<bool(const std::string& address)>;

    // Without a launcher nothing opens.
    explicit Browser(Launcher launcher) : launcher_(std::move(launcher)) {}

    // Returns at once. False when the address is not http or https, or no browser took it.
    bool open(const std::string& address) const;

private:
    Launcher launcher_;
};

// The desktop's launcher: xdg-open, with the address as its one argument.
bool launchSystemBrowser(const std::string& address);

}  // namespace brambleroo
