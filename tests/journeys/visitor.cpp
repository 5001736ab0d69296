/*
 * Plays the game as a person would, through what can be seen and touched on the screen. Its
 * actions rest on canReach(), which asks the stage what a touch would hit, so a control under a
 * banner or dialog counts as out of reach. press() and fill() report this by their result, and the
 * longer journeys, such as signing in or going back to the main menu, are built from them.
 */
#include "journeys/visitor.h"

#include <stdexcept>

#include "game/menus_visit.h"
#include "playtest/showing.h"
#include "support/game_setup.h"

namespace brambleroo {
namespace {

// Topmost first.
constexpr const char* waysOut[] = {"Cancel",
                                   "OK",
                                   "Rate Later",
                                   "alertCloseButtonSprite",
                                   "pushNotificationCloseButtonSprite",
                                   "exitButton",
                                   "buyCoinsExitButton",
                                   "omExitButton",
                                   "pauseExit",
                                   "pauseButton"};

PlatformSetup smallScreen(PlatformSetup setup, std::uint64_t seed) {
    setup.screenShape = {320, 180};
    setup.seed = seed;
    return setup;
}

}  // namespace

Visitor::Visitor(const std::filesystem::path& dataFolder, const std::string& serverAddress,
                 std::uint64_t seed)
    : Driver(smallScreen(gameSetup(dataFolder, serverAddress), seed)) {
    settle();
}

bool Visitor::canReach(const Node& node) {
    // A touch on a child counts for its parents too, so a button is reached through the label or
    // picture on it. Where nothing takes the touch, the loop ends at null.
    const Node* taker = platform.stage.nodeAt(node.stageBounds().center());
    while (taker && taker != &node) taker = taker->parent();
    return taker != nullptr;
}

const Node* Visitor::reachable(std::string_view controlName) {
    for (const Node* node : showingNodes(platform.stage)) {
        // Goes on past a covered control, since another of the same name may be free.
        if (node->name == controlName && canReach(*node)) return node;
    }
    return nullptr;
}

bool Visitor::press(std::string_view controlName) {
    const Node* control = reachable(controlName);
    if (control) tap(control->stageBounds().center());
    return control != nullptr;
}

bool Visitor::fill(std::string_view inputName, std::string_view text) {
    if (!press(inputName)) return false;
    // Backspace deletes what is before the cursor, so the cursor has to stand at the end first.
    platform.keyboard.keyPressed.emit(EditKey::end);
    // The size is read once, before the text begins to shrink.
    for (auto left = findControl(inputName)->shownText().size(); left > 0; --left)
        platform.keyboard.keyPressed.emit(EditKey::backspace);
    type(text);
    return true;
}

void Visitor::linger(double seconds) {
    settle();
    frames(static_cast<int>(seconds * frameRate));
}

bool Visitor::running() const {
    // There is no visit to ask before the menus have one, so that is tested first.
    return app.menus.visit() && app.menus.visit()->gameplay.underWay();
}

void Visitor::goToMainMenu() {
    constexpr int mostTries = 600;  // banners may lie over an exit for minutes
    // 600 tries of at least half a second make five minutes of play.
    for (int tries = 0; tries < mostTries; ++tries) {
        linger(0.5);
        // Looks before it presses, so that it never leaves the main menu again.
        if (atMainMenu()) return;
        pressAWayOut();
    }
    std::string texts;
    for (const std::string& text : this->texts()) texts += "\n  " + text;
    throw std::runtime_error("no way leads to the main menu from here:" + texts);
}

bool Visitor::atMainMenu() {
    // All three have to be free, or a dialog that covers just one of them would go unnoticed.
    return !app.root.loadingScreen.switching() && canReach("menuRun") && canReach("menuOptions") &&
           canReach("menuAchievements");
}

void Visitor::pressAWayOut() {
    for (const char* control : waysOut) {
        // One way out per call, as the screen changes after it. From a run, the first call presses
        // pauseButton and the next finds pauseExit.
        if (press(control)) return;
    }
}

void Visitor::signIn(const std::string& name) {
    if (!fill("loginPageUsernameTextInput", name)) return;
    fill("loginPagePasswordTextInput", password);
    press("loginPageLoginButton");
}

void Visitor::registerAs(const std::string& name) {
    // Does nothing if the registration form is already open, and the fields below are then filled
    // straight away.
    if (press("loginPageCreateNewUserSprite")) linger(1);
    if (!fill("loginPageNewUserEmailTextInput", name + "@example.org")) return;
    fill("loginPageNewUserUsernameTextInput", name);
    fill("loginPageNewUserPasswordTextInput", password);
    fill("loginPageNewUserPasswordRetypeTextInput", password);
    press("loginPageNewUserSprite");
}

}  // namespace brambleroo
