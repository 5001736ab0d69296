/*
 * Builds the JSON report from the app's state, the driver's list of showing texts and, during a
 * visit, the gameplay. Keys keep the order they are written in.
 */
#include "playtest/state_report.h"

#include <nlohmann/json.hpp>

#include "game/menus_visit.h"

namespace brambleroo {
namespace {

nlohmann::ordered_json runReport(const MenusVisit& visit) {
    // Indexed by the character state's numeric value, so the order must follow that enum: value 1
    // reads "jumping".
    constexpr std::array states{"running", "jumping", "smashing", "flying", "digging", "falling"};
    const Gameplay& gameplay = visit.gameplay;
    return {
        {"gameState", visit.gameState() == MenusVisit::Mode::mainMenu ? "MainMenu" : "Gameplay"},
        {"state", states[static_cast<std::size_t>(gameplay.character.state)]},
        {"characterY", gameplay.puppet.gameplayCharacter.y},
        {"choiceChar", gameplay.performer.choiceChar},
        {"stageCount", gameplay.run.stageCount},
        {"distance", gameplay.run.distance},
        {"coinCount", gameplay.run.coinCount},
    };
}

}  // namespace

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
    // Without a visit the gameplay keys are absent, not null.
    if (const MenusVisit* visit = driver.app.menus.visit()) report.update(runReport(*visit));
    // An indent of -1 keeps the report on one line, and invalid UTF-8 in a text is replaced where
    // the default would throw.
    return report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace brambleroo
