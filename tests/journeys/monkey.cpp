/*
 * Plays the game at random to find states that planned tests miss. Each turn of romp() draws one
 * whim by weight, lets a few frames pass and counts the landmarks within reach, until the timeline
 * has moved on by the frames asked for. The whims act through the Visitor or straight on the
 * platform's pointers, keyboard and signals, and leave behind state that later whims meet: a
 * finger held down, a game in the background, a server that is gone. All choices come from one
 * random generator, so an added or moved draw changes the whole romp for a given seed.
 */
#include "journeys/monkey.h"

#include <csignal>
#include <utility>

#include "playtest/bot.h"
#include "playtest/showing.h"

namespace brambleroo {
namespace {

constexpr Pointers::Id otherFinger = 1;

// Each place by a control that can be reached only there.
constexpr std::pair<const char*, const char*> landmarks[] = {
    {"main menu", "menuRun"},
    {"run", "pauseButton"},
    {"pause board", "pausePlay"},
    {"game over", "playSmall"},
    {"shop", "omExitButton"},
    {"shop column", "omRedGraphic2"},
    {"coins sign", "buyCoinsExitButton"},
    {"dialog", "dialog"},
    {"alert", "alertCloseButtonSprite"},
    {"banner", "banner"},
    {"push picture", "pushNotificationCloseButtonSprite"},
    {"sign-in", "loginPageLoginButton"},
    {"registration", "loginPageNewUserSprite"},
    {"password reminder", "loginPageForgotPasswordSendEmailSprite"},
    {"main page", "earnPointsSprite"},
    {"game box", "gameBoxPlaySprite"},
    {"expanded game box", "gameBoxCollapse2TextField"},
    {"earn points", "linkFacebook"},
    {"profile editor", "editPageLogoutSprite"},
};

// Strings and not literals, because a lone zero byte would end a literal and leave it empty. Two
// of them hold text that is not plain letters: a combining accent after a finished é, and bytes
// that are not valid UTF-8.
const std::string oddTexts[] = {"a",
                                "Hazel",
                                "x@y",
                                "@",
                                " ",
                                "|",
                                "&=%",
                                "'--",
                                "<b>",
                                "\t\n",
                                "é\u0301",
                                "שלום",
                                "森🐸",
                                "\xFF\xC3",
                                std::string(1, '\0'),
                                std::string(300, 'W')};

// The controls that a monkey bent on staying does not press.
bool isDoor(std::string_view control) {
    return control == "exitButton" || control == "omExitButton" || control == "menuOptions";
}

}  // namespace

Monkey::Monkey(Visitor& visitor, RunningArcade& arcade, std::uint64_t seed)
    : visitor_(visitor), arcade_(arcade), random_(seed) {}

void Monkey::romp(long frames) {
    const std::int64_t lastFrame = platform_.timeline.frame() + frames;
    // Whims play frames of their own, so the romp may run somewhat past lastFrame.
    while (platform_.timeline.frame() < lastFrame) {
        const bool wasSignedIn = visitor_.app.pibbit.loggedIn();
        actOnAWhim();
        letTimePass();
        noteWhereItIs();
        if (wasSignedIn && !visitor_.app.pibbit.loggedIn()) ++visits_["signed out"];
    }
    letGo();
}

void Monkey::actOnAWhim() {
    struct Whim {
        int weight;
        void (Monkey::*act)();
    };
    // They add up to `allWeights`.
    static constexpr Whim whims[] = {
        {420, &Monkey::pressAControl}, {60, &Monkey::pressTwiceOver},   {110, &Monkey::pressAnywhere},
        {80, &Monkey::dragAnywhere},   {70, &Monkey::useAnotherFinger}, {60, &Monkey::typeSomething},
        {50, &Monkey::pressAKey},      {20, &Monkey::switchApps},       {10, &Monkey::look},
        {20, &Monkey::flipTheServer},  {10, &Monkey::playWell},         {50, &Monkey::tryAnAccount},
        {30, &Monkey::editTheProfile}, {10, &Monkey::goSomewhereElse},
    };
    constexpr int allWeights = 1000;
    int draw = random_.below(allWeights);
    for (const Whim& whim : whims) {
        // Each weight is taken off until the draw falls below zero. A draw of 500 becomes 80, then
        // 20, then -90, and so picks pressAnywhere.
        if ((draw -= whim.weight) < 0) return (this->*whim.act)();
    }
}

// Often none at all, or so little that the last press is still taking effect.
void Monkey::letTimePass() {
    constexpr int pauses[] = {0, 0, 1, 1, 2, 3, 5, 8, 15, 40};
    if (random_.below(4) == 0) platform_.awaitArrivals(std::chrono::seconds(1));
    visitor_.frames(oneOf(pauses));
}

void Monkey::noteWhereItIs() {
    for (const Node* node : showingNodes(platform_.stage)) {
        for (const auto& [place, control] : landmarks) {
            // Being shown is not enough: a run under an alert does not count as a run. A place
            // never reached gets no entry at all.
            if (node->name == control && visitor_.canReach(*node)) ++visits_[place];
        }
    }
}

// Leaves the server as it is. The check matters because switchApps() toggles, and would otherwise
// send a game in the foreground to the background.
void Monkey::letGo() {
    platform_.pointers.release(otherFinger, platform_.pointers.position());
    platform_.pointers.leave(otherFinger);
    if (inBackground_) switchApps();
}

void Monkey::pressAControl() {
    std::vector<const Node*> nodes = showingNodes(platform_.stage);
    // True five times in six.
    const bool staying = random_.below(6) > 0;  // or it would never see much of any screen
    std::erase_if(nodes, [&](const Node* node) {
        return node->name.empty() || (staying && isDoor(node->name)) || !visitor_.canReach(*node);
    });
    // Nothing may be left to press, and oneOf() needs at least one entry.
    if (!nodes.empty()) visitor_.tap(oneOf(nodes)->stageBounds().center());
}

void Monkey::pressTwiceOver() {
    pressAControl();
    visitor_.frames(random_.below(8));
    // Presses the same spot even if the control has gone by now, so the second press may land on
    // what replaced it.
    visitor_.tap(platform_.pointers.position());
}

void Monkey::pressAnywhere() {
    visitor_.tap(anywhere());
}

void Monkey::dragAnywhere() {
    // Drawn in a statement of its own, because C++ does not fix the order in which arguments are
    // evaluated, and the seed has to give the same drag everywhere.
    const Point from = anywhere();
    visitor_.drag(from, anywhere());
}

// It stays down while other things happen, and the screen may change under it.
void Monkey::useAnotherFinger() {
    constexpr std::array deeds{&Pointers::press, &Pointers::move, &Pointers::release};
    const Point place = random_.below(2) == 0 ? platform_.pointers.position() : anywhere();
    (platform_.pointers.*oneOf(deeds))(otherFinger, place);
}

void Monkey::typeSomething() {
    visitor_.type(oneOf(oddTexts));
}

void Monkey::pressAKey() {
    // The added 1 makes enter itself one of the keys drawn.
    platform_.keyboard.keyPressed.emit(
        static_cast<EditKey>(random_.below(static_cast<int>(EditKey::enter) + 1)));
}

void Monkey::switchApps() {
    inBackground_ = !inBackground_;
    (inBackground_ ? platform_.deactivated : platform_.activated).emit();
}

void Monkey::look() {
    visitor_.shot();
}

// It comes back far more readily than it goes.
void Monkey::flipTheServer() {
    if (!serverUp_) {
        arcade_.restart();
        serverUp_ = true;
    } else if (random_.below(5) == 0) {
        // SIGKILL cannot be caught, so the server gets no chance to finish anything.
        arcade_.process().stop(SIGKILL);
        serverUp_ = false;
        ++visits_["server gone"];
    }
}

void Monkey::playWell() {
    if (!visitor_.running()) return;
    Bot bot(visitor_);
    // Less than a minute of play, and shorter if the run ends first.
    for (int frames = random_.below(60 * frameRate); frames > 0 && visitor_.running(); --frames) {
        bot.react();
        visitor_.frames(1);
    }
}

void Monkey::tryAnAccount() {
    // Either call gives up quietly when its page is not on screen.
    random_.below(2) == 0 ? visitor_.signIn(someName()) : visitor_.registerAs(someName());
}

void Monkey::editTheProfile() {
    if (visitor_.fill("editPageChangeUsernameTextInput", someName()))
        visitor_.press("editPageFirstShapeSubmitButtonSprite");
    // Old, new and repeated password are the same, so signIn() can still use the account
    // afterwards.
    for (const char* input : {"editPageOldPasswordTextInput", "editPageChangePasswordTextInput",
                              "editPageChangePasswordRetypeTextInput"}) {
        visitor_.fill(input, Visitor::password);
    }
}

void Monkey::goSomewhereElse() {
    constexpr const char* doors[] = {"menuRun", "menuAchievements"};
    // A finger still down or a game in the background could bar the way to the menu.
    letGo();
    visitor_.goToMainMenu();
    visitor_.press(oneOf(doors));
    visitor_.linger(random_.next());
    tryAnAccount();
}

Point Monkey::anywhere() {
    const Rect area = platform_.stage.shownArea();
    // Braces evaluate from left to right, so x always takes the first draw and y the second.
    return {area.x + random_.next() * area.width, area.y + random_.next() * area.height};
}

// From so few that it often meets an account of its own making.
std::string Monkey::someName() {
    return "monkey" + std::to_string(random_.below(3));
}

}  // namespace brambleroo
