#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "playtest/driver.h"

namespace brambleroo {

inline constexpr const char* goodPassword = "hedgerow-42";

// The game on one device, started up to its main menu, in the hands of a player who uses the arcade. The
// game's clock stands still while a reply is awaited, so nothing depends on how fast one comes.
class Device : public Driver {
public:
    explicit Device(PlatformSetup setup);
    explicit Device(const std::string& serverAddress, const std::filesystem::path& dataFolder = {});

    AppRoot& root() { return app.root; }
    GameState& state() { return app.root.state; }
    ArcadeClient& pibbit() { return app.pibbit; }

    bool shows(std::string_view text) const { return findText(text) != nullptr; }
    int count(std::string_view controlName) const;
    void wait(double seconds);

    // Hands over replies, and the replies to what they ask in turn, until none is outstanding.
    void receive();

    // The same until something holds, for when a reply is being held back.
    void receiveUntil(const std::function<bool()>& holds);

    // Replaces the text of an input, by pressing it and typing.
    void fill(std::string_view inputName, std::string_view text);

    // Leaves the first page standing, or on its way out when a login is saved.
    void openArcade();
    bool arcadeOpen() const { return findControl("arcadeOverlay") != nullptr; }
    void closeArcade();

    // From the sign-in form, up to the last press.
    void submitSignIn(std::string_view name, std::string_view password);
    void submitRegistration(std::string_view address, std::string_view name, std::string_view password,
                            std::string_view retyped);

    // From a closed arcade to its main page. The address is `name`@example.org.
    void signIn(const std::string& name, const std::string& password = goodPassword);
    void registerAs(const std::string& name, const std::string& password = goodPassword);
    void awaitMainPage();

    // From the main page, through the profile editor and the alert, up to the request that it sends.
    void signOut();

private:
    void letBannersPass();
};

}  // namespace brambleroo
