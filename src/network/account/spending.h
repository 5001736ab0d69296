#pragma once

#include <functional>
#include <list>
#include <string>

#include "network/link/saved_login.h"
#include "network/link/server_link.h"
#include "network/popups/pop_ups.h"
#include "platform/motion/timer.h"
#include "shell/app_root.h"

namespace brambleroo {

// Pays with the signed-in player's points, and tells them why when it cannot.
class Spending : Pinned {
public:
    using Outcome = std::function<void(bool paid)>;

    Spending(const AppRoot& root, ServerLink& link, const SavedLogin& login, PopUps& popUps)
        : root_(root), link_(link), login_(login), popUps_(popUps) {}

    // Calls `outcome` exactly once: before it returns, or within 20 seconds.
    void spendPoints(const std::string& numOfPoints, const Outcome& outcome);

private:
    enum class Ending { paid, refused, signedOut, noNetwork };

    struct Spend {
        explicit Spend(Timeline& timeline);

        Timer timeOutTimer;
        Handle request;
    };

    void send(const std::string& numOfPoints, const Outcome& outcome);
    void report(Ending ending, const Outcome& outcome);

    const AppRoot& root_;
    ServerLink& link_;
    const SavedLogin& login_;
    PopUps& popUps_;
    std::list<Spend> spends_;
};

}  // namespace brambleroo
