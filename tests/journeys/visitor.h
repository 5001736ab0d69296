#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "playtest/driver.h"

namespace brambleroo {

// Somebody who finds their way about the game from any state, by pressing only what a finger can reach.
class Visitor : public Driver {
public:
    // Starts the game, on a screen so small that drawing it is cheap.
    Visitor(const std::filesystem::path& dataFolder, const std::string& serverAddress, std::uint64_t seed);

    // Whether a press on the middle of the node would go to it.
    bool canReach(const Node& node);
    bool canReach(std::string_view controlName) { return reachable(controlName) != nullptr; }

    // Each does nothing, and says so, when the control cannot be reached.
    bool press(std::string_view controlName);
    bool fill(std::string_view inputName, std::string_view text);

    // Waits for what is outstanding, then lets time pass.
    void linger(double seconds);

    // Whether a run is under way, and not paused.
    bool running() const;

    // Closes and leaves whatever is open. Throws std::runtime_error when that never leads to the main menu.
    void goToMainMenu();

    // From the arcade's first page. Either may come to nothing.
    void signIn(const std::string& name);
    void registerAs(const std::string& name);

    static constexpr const char* password = "hedgerow-42";

private:
    const Node* reachable(std::string_view controlName);
    bool atMainMenu();
    void pressAWayOut();
};

}  // namespace brambleroo
