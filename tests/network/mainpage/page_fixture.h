#pragma once

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "network/device.h"
#include "network/gamebox/sample_game.h"
#include "network/scripted_arcade.h"
#include "protocol/arcade.h"

namespace brambleroo {

// A device whose browser only notes what it is asked to open, and opens it while it "has" one.
class Visitor : public Device {
public:
    explicit Visitor(const std::string& serverAddress, const std::filesystem::path& dataFolder = {});

    // The first node of that name, showing or not. Throws when there is none.
    const Node& node(std::string_view name) const;
    bool has(std::string_view name) const;

    // The texts that are not hidden within a node, on the screen or off it.
    static std::vector<std::string> textsIn(const Node& node);

    // Taps a control and lets its feedback, and what that sets going, finish.
    void press(std::string_view name);

    // Drags a list down, or up, and lets go. Returns the furthest y that the list reached.
    double scroll(std::string_view list, double distance);

    // Picks an answer in one of the device's own dialogs.
    void answer(std::string_view caption);

    // Each fills a card of the profile editor and presses its SUBMIT.
    void submitName(std::string_view name);
    void submitPassword(std::string_view old, std::string_view fresh, std::string_view retyped);

    std::vector<std::string> opened;
    bool hasBrowser = true;
};

// The main page against a scripted server that lists one game, the running one.
class MainPageTest : public testing::Test {
protected:
    MainPageTest();

    static std::string fileAt(const std::string& path) { return std::string(protocol::arcadeFolder) + path; }

    // Changes the reply to every sign-in from now on.
    void setProfile(const protocol::Form& changes);

    // Lists these games, each with the real game's files. One with an empty record is never answered.
    void listGames(const std::map<int, protocol::Form>& records);

    // Signs in, and waits until the page stands and nothing is outstanding.
    void open() { device.signIn("Hazel"); }

    // The same when something is held back: waits until `arrived` holds.
    void openUntil(const std::function<bool()>& arrived);

    ScriptedArcade server;
    Visitor device{server.address()};

private:
    protocol::Form profile_ = ScriptedArcade::welcome();
};

}  // namespace brambleroo
