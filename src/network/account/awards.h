#pragma once

#include <string>

#include "network/link/saved_login.h"
#include "network/link/server_link.h"
#include "network/popups/pop_ups.h"
#include "shell/game_state.h"

namespace brambleroo {

struct Award {
    std::string userID;
    std::string gameID;
    std::string awardID;
};

// Asks the server for points and shows what it grants. A request that fails is neither told nor tried again.
class Awards : Pinned {
public:
    Awards(ServerLink& link, SavedLogin& login, PopUps& popUps, const ArcadeOptions& options)
        : link_(link), login_(login), popUps_(popUps), options_(options) {}

    // The answer replaces the amounts in `state`.
    void updatePointAwards(const std::string& gameID, GameState& state);

    void earnPoints(const Award& award);

    // The award for each 100 m, which also counts towards the next sign-in prompt and push picture.
    void earnBaselinePoints(const Award& award);

private:
    void request(const Award& award, void (Awards::*onGranted)(const ServerReply&));
    void showAward(const ServerReply& reply);
    void showBaselineAward(const ServerReply& reply);
    void showLevelUp(const ServerReply& reply);
    void advanceCycle();
    void promptLogin();
    void showPushNotification();

    ServerLink& link_;
    SavedLogin& login_;
    PopUps& popUps_;
    const ArcadeOptions& options_;
    int cycle_ = 0;
    int promptCounter_ = 0;
    Handles requests_;
};

}  // namespace brambleroo
