#include "playtest/state_report.h"

#include <nlohmann/json.hpp>

namespace brambleroo {

std::string stateReport(const Driver& driver) {
    const AppRoot& root = driver.app.root;
    nlohmann::ordered_json report{
        {"screen", nameOf(root.loadingScreen.currentState())},
        {"playerCoins", root.state.playerCoins},
        {"highScore", root.state.highScore},
        {"userID", root.state.userID},
        {"loggedIn", root.pibbit().loggedIn()},
        {"numProcesses", root.vx.numProcesses()},
        {"numNodes", Node::liveCount()},
        {"texts", driver.texts()},
    };
    return report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace brambleroo
