/*
 * Plays a device's part in the arcade by presses and typing, and keeps two kinds of waiting apart.
 * Receiving delivers network replies until a condition holds, while waiting steps the game's
 * frames so that pages can change. The larger steps are built from both: open the arcade, fill in
 * a form, press its button, then await the main page. Steps that press what a banner may cover
 * first let the banners pass.
 */
#include "network/device.h"

#include <algorithm>
#include <cmath>

#include "playtest/showing.h"
#include "support/game_setup.h"
#include "support/wait_until.h"

namespace brambleroo {

Device::Device(PlatformSetup setup) : Driver(std::move(setup)) {
    // Not `settle`, which would wait for a keyring's prompt too.
    frames(1);
    receive();
    // Reaching the menus is not enough, as the loading screen may still be switching to them.
    while (root().loadingScreen.currentState() != LoadState::menus || root().loadingScreen.switching())
        frames(1);
}

Device::Device(const std::string& serverAddress, const std::filesystem::path& dataFolder)
    : Device(gameSetup(dataFolder, serverAddress)) {}

int Device::count(std::string_view controlName) const {
    return static_cast<int>(std::ranges::count(showingNodes(platform.stage), controlName, &Node::name));
}

void Device::wait(double seconds) {
    // Rounded to the nearest frame, so that a product just under a whole number does not lose one.
    frames(static_cast<int>(std::lround(seconds * frameRate)));
}

void Device::receive() {
    receiveUntil([this] { return !platform.http.busy(); });
}

void Device::receiveUntil(const std::function<bool()>& holds) {
    // Each check delivers first, so the condition sees the effect of replies that have just come
    // in.
    waitUntil("a reply", [&] {
        platform.http.deliver();
        return holds();
    });
}

void Device::fill(std::string_view inputName, std::string_view text) {
    tap(inputName);
    // Backspace removes what stands before the cursor. From anywhere but the end, the text after
    // it would stay and the loop would not finish.
    platform.keyboard.keyPressed.emit(EditKey::end);
    while (!findControl(inputName)->shownText().empty())
        platform.keyboard.keyPressed.emit(EditKey::backspace);
    type(text);
}

void Device::openArcade() {
    pibbit().activate();
    receiveUntil([this] { return !shows("LOADING..."); });
}

// They lie over the top of the arcade. Between two of them the screen is clear for less than two seconds.
void Device::letBannersPass() {
    // A banner sets the count back to 0, so only two unbroken seconds end the loop. A gap of 1.5
    // seconds between two banners is counted and then dropped.
    for (int clearFrames = 0; clearFrames < 2 * frameRate; frames(1)) {
        clearFrames = findControl("banner") ? 0 : clearFrames + 1;
    }
}

void Device::closeArcade() {
    letBannersPass();
    tap("exitButton");
    wait(0.2);
}

void Device::submitSignIn(std::string_view name, std::string_view password) {
    fill("loginPageUsernameTextInput", name);
    fill("loginPagePasswordTextInput", password);
    tap("loginPageLoginButton");
}

void Device::submitRegistration(std::string_view address, std::string_view name, std::string_view password,
                                std::string_view retyped) {
    // When the caption does not show, the form is taken as open already.
    if (shows("CREATE ACCOUNT")) tapText("CREATE ACCOUNT");
    wait(1);
    fill("loginPageNewUserEmailTextInput", address);
    fill("loginPageNewUserUsernameTextInput", name);
    fill("loginPageNewUserPasswordTextInput", password);
    fill("loginPageNewUserPasswordRetypeTextInput", retyped);
    tapText("REGISTER");
}

void Device::signIn(const std::string& name, const std::string& password) {
    openArcade();
    submitSignIn(name, password);
    awaitMainPage();
}

void Device::registerAs(const std::string& name, const std::string& password) {
    openArcade();
    submitRegistration(name + "@example.org", name, password, password);
    awaitMainPage();
}

// The second receive takes up what is requested while the frames run.
void Device::awaitMainPage() {
    receive();
    wait(1.6);
    receive();
}

void Device::signOut() {
    letBannersPass();
    if (shows("edit profile")) tapText("edit profile");
    // The first caption belongs to the profile editor and the second to the alert; they differ in
    // case alone.
    for (const char* caption : {"Sign Out", "SIGN OUT"}) {
        wait(1);
        tapText(caption);
    }
    wait(0.5);
}

}  // namespace brambleroo
