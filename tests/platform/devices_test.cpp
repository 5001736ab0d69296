#include <gmock/gmock.h>

#include "platform/devices/blank_advertising.h"
#include "platform/display/filled_rect.h"
#include "platform/platform.h"
#include "platform/window/window.h"
#include "support/temp_folder.h"

namespace brambleroo {
namespace {

using Outcome = DialogResult::Outcome;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr std::int64_t day = 24 * 60 * 60 * 1000;

// Searches children before the node itself and gives back null when nothing shows exactly this
// text.
const Node* findText(const Node& node, std::string_view text) {
    for (const Node* child : node.children()) {
        if (const Node* found = findText(*child, text)) return found;
    }
    return node.shownText() == text ? &node : nullptr;
}

class StandIns : public testing::Test {
protected:
    StandIns() { startApp(); }

    // Acts as a fresh launch: the clock, the browser's behaviour and `opened` carry over, but the
    // services have to read what they remember from the data folder.
    void startApp() {
        platform.reset();
        platform.emplace(PlatformSetup{.screenShape = stageSize,
                                       .wallClock = [this] { return now; },
                                       .settings = {.serverAddress = "", .dataFolder = data.path()},
                                       .browser =
                                           [this](const std::string& address) {
                                               opened.push_back(address);
                                               return hasBrowser;
                                           }});
    }

    void settle() { platform->fastForward(frameRate); }

    // Runs a second of game time before it looks, so asking also moves dialogs on.
    bool shows(std::string_view text) {
        settle();
        return findText(platform->stage, text);
    }

    void tap(Point place) {
        platform->pointers.press(0, place);
        platform->pointers.release(0, place);
    }

    void choose(std::string_view label) {
        // A failure here leaves `choose` but not the test that called it.
        ASSERT_TRUE(shows(label)) << label;
        tap(findText(platform->stage, label)->stageBounds().center());
        settle();
    }

    TempFolder data;
    std::int64_t now = 20'000 * day;
    bool hasBrowser = true;
    std::vector<std::string> opened;
    // Declared last, so it is destroyed first, while the clock, folder and list that its callbacks
    // use still exist.
    std::optional<Platform> platform;
};

TEST_F(StandIns, TheGamesServiceAnswersInTheNextFrameAndKeepsEachFirstUnlock) {
    GamesService& games = *platform->devices.gamesService;
    std::vector<bool> results;
    const Handle unlocks =
        games.unlockFinished.connect([&](bool succeeded) { results.push_back(succeeded); });
    games.signIn();
    games.unlock("early");
    EXPECT_FALSE(games.signedIn());
    EXPECT_THAT(results, IsEmpty());
    platform->runFrame();

    const double first = static_cast<double>(now);
    // Unlocks the same name on two days. Both report success, but the stored time must remain the
    // first day's.
    for (int frame = 0; frame < 2; ++frame, now += day) {
        games.unlock("runner");
        platform->runFrame();
    }
    EXPECT_THAT(results, ElementsAre(false, true, true));
    EXPECT_EQ(platform->timeline.runningCount(), 0U);

    startApp();
    EXPECT_EQ(platform->stores.open("gamesService").get<double>("runner"), first);
    EXPECT_FALSE(platform->stores.open("gamesService").has("early"));
}

TEST(BlankAdvertising, KeepsTheBannerHiddenOnceOneWasRequested) {
    const auto ads = std::make_shared<BlankAdvertising>();
    Platform platform({.devices = {.advertising = ads}});
    platform.devices.advertising->start("unit");
    // Without a requested banner there is nothing to hide, and the call returns false.
    EXPECT_FALSE(ads->setBannerVisible(false));
    ads->requestBanner({BannerAlignment::Horizontal::center, BannerAlignment::Vertical::bottom});
    EXPECT_TRUE(ads->setBannerVisible(false));
    EXPECT_FALSE(ads->banner()->visible);
}

class Rating : public StandIns {
protected:
    RatingPrompt& prompt() { return *platform->devices.ratingPrompt; }

    // Whether the prompt shows by itself at a launch so many days on.
    bool asksAfter(int days) {
        // The clock moves before the restart, so the new launch already sees the later day.
        // Passing 0 launches on the same day.
        now += days * day;
        startApp();
        prompt().create("my app", texts, {0, 2, 2, 5});
        prompt().countLaunch();
        return shows(texts.title);
    }

    void becomeDue() {
        asksAfter(0);
        prompt().countEvent();
        // Two days are enough but one event is not; the second event then brings up the prompt
        // without another launch.
        EXPECT_FALSE(asksAfter(2));
        prompt().countEvent();
    }

    const RatingTexts texts{"Rate us", "Please", "Now", "Later", "Never"};
};

TEST_F(Rating, WaitsForItsDaysAndAgainAfterLater) {
    EXPECT_FALSE(prompt().showNow(texts));
    asksAfter(0);
    for (int event = 0; event < 3; ++event) prompt().countEvent();
    EXPECT_FALSE(asksAfter(1));
    // Here 1 + 1 days bring the first prompt. After Later the wait is longer: 4 days are too few,
    // and the fifth brings it back.
    EXPECT_TRUE(asksAfter(1));
    prompt().countEvent();
    choose("Later");
    EXPECT_FALSE(shows(texts.title));
    EXPECT_FALSE(asksAfter(4));
    EXPECT_TRUE(asksAfter(1));
    EXPECT_THAT(opened, IsEmpty());
}

TEST_F(Rating, RatingOpensTheStoreAndEndsTheAsking) {
    becomeDue();
    choose("Now");
    EXPECT_THAT(opened, ElementsAre("https://store.example/apps/my%20app"));
    EXPECT_FALSE(asksAfter(100));
}

TEST_F(Rating, AStorePageThatCannotBeOpenedCountsAsLater) {
    hasBrowser = false;
    becomeDue();
    choose("Now");
    EXPECT_TRUE(shows("No browser could be opened."));
    EXPECT_FALSE(asksAfter(4));
    EXPECT_TRUE(asksAfter(1));
}

TEST_F(Rating, OnlyARefusalOfTheUnbiddenPromptLasts) {
    // The label Close in place of Never tells this prompt, shown on request, from the one that
    // shows by itself. Refusing it must not stop the other from becoming due.
    const RatingTexts bidden{"Rate us", "Please", "Now", "Later", "Close"};
    asksAfter(0);
    EXPECT_TRUE(prompt().showNow(bidden));
    choose("Close");
    becomeDue();
    choose("Never");
    EXPECT_FALSE(asksAfter(100));
    prompt().showNow(bidden);
    EXPECT_TRUE(shows("Close"));
}

class Sharing : public StandIns {
protected:
    SocialSharing& social() { return *platform->devices.socialSharing; }

    std::vector<Outcome> outcomes;
    const SocialSharing::ResultHandler record = [this](const DialogResult& result) {
        outcomes.push_back(result.outcome);
    };
};

TEST_F(Sharing, TheSignInIsAskedForAndRemembered) {
    std::vector<SignInEvent> events;
    const Handle listening =
        social().signInEvents.connect([&](SignInEvent event) { events.push_back(event); });
    social().signIn();
    social().startFacebook("app", "");
    // Link signs in. The next round signs out and cancels, and the last, already signed out, links
    // again, which with the failed call above gives the five events.
    for (const char* button : {"Link", "Cancel", "Link"}) {
        if (social().signedIn()) social().signOut();
        social().signIn();
        choose(button);
    }
    using enum SignInEvent;
    EXPECT_THAT(events, ElementsAre(signInFailed, signedIn, signedOut, signInCancelled, signedIn));

    startApp();
    social().startFacebook("app", "");
    EXPECT_TRUE(social().signedIn());
}

TEST_F(Sharing, EachDialogHandsItsEscapedTextToTheBrowserOnlyWhenThePlayerAgreesAndFailsWithoutOne) {
    const std::string text = "a&b #c";
    const std::pair<std::function<Handle()>, const char*> dialogs[] = {
        {[&] { return social().showShareDialog({.description = text}, record); },
         "https://facebook.example/"},
        {[&] { return social().showFeedDialog({.message = text}, record); }, "https://facebook.example/"},
        {[&] { return social().showInviteDialog({.message = text}, record); }, "https://facebook.example/"},
        {[&] { return social().showTweetSheet(text, nullptr, record); }, "https://twitter.example/"},
    };
    social().startFacebook("app", "");
    for (const auto& [show, site] : dialogs) {
        // The fixture's browser notes the address even when it reports failure, so two of the
        // three choices reach `opened`, while Cancel leaves no trace there.
        for (const auto& [button, browser] :
             {std::pair{"Cancel", true}, {"Open Browser", true}, {"Open Browser", false}}) {
            hasBrowser = browser;
            const Handle dialog = show();
            EXPECT_TRUE(shows(text));
            choose(button);
        }
        // The failure leaves a message on the stage that has to be dismissed before the next
        // dialog.
        choose("OK");
        EXPECT_THAT(std::exchange(outcomes, {}),
                    ElementsAre(Outcome::cancelled, Outcome::finished, Outcome::failed));
        const auto handedOn = AllOf(StartsWith(site), HasSubstr("=a%26b%20%23c"));
        EXPECT_THAT(std::exchange(opened, {}), ElementsAre(handedOn, handedOn));
    }
}

TEST_F(Sharing, WhatCannotBeHandedOnFails) {
    // Facebook was not started, so the invite fails, but the result comes later and not inside the
    // call.
    const Handle unstarted = social().showInviteDialog({}, record);
    EXPECT_THAT(outcomes, IsEmpty());
    hasBrowser = false;
    const Handle tweet = social().showTweetSheet("text", nullptr, record);
    choose("Open Browser");
    EXPECT_THAT(outcomes, ElementsAre(Outcome::failed, Outcome::failed));
    EXPECT_TRUE(shows("No browser could be opened."));
}

TEST_F(Sharing, ADialogTakesEveryPressUntilItHasGoneAndLeavesNothingBehind) {
    const int nodesBefore = Node::liveCount();
    const Handle tweet = social().showTweetSheet("text", nullptr, record);
    // Covers all that the stage shows, so a press that the dialog let through would be counted.
    FilledRect game(platform->stage, platform->stage.shownArea());
    int presses = 0;
    const Handle listening = game.pressed.connect([&] { ++presses; });
    // Unlike `choose`, this does not let time pass, so taps can land while the dialog is still
    // coming or going.
    const auto tapOn = [&](const char* label) {
        tap(findText(platform->stage, label)->stageBounds().center());
    };

    for (int frame = 0; frame < 10; ++frame) platform->runFrame();
    tapOn("Open Browser");  // too early
    settle();
    tap({5, 5});
    tapOn("Cancel");
    tapOn("Open Browser");  // too late
    settle();
    EXPECT_THAT(outcomes, ElementsAre(Outcome::cancelled));
    EXPECT_EQ(presses, 0);
    // The one extra node is `game`.
    EXPECT_EQ(Node::liveCount(), nodesBefore + 1);
    EXPECT_EQ(platform->timeline.runningCount(), 0U);
}

TEST_F(Sharing, TheFullestDialogIsWholeOnTheNarrowestScreen) {
    const Handle tweet =
        social().showTweetSheet(std::string(3000, 'w'), std::make_shared<Picture>(30, 4000), record);
    ASSERT_TRUE(shows("Write a Tweet"));
    EXPECT_GT(findText(platform->stage, "Write a Tweet")->stageBounds().y, 0);

    const Picture screen = Window("", {512, 384}, Window::Mode::offscreen).capture(platform->stage);
    const Picture::Pixel dimmed = screen.pixel(0, 0);
    EXPECT_EQ(screen.pixel(80, 192) & 0xFFFFFF, 0xFFF4DAU);
    // The middle of each edge must match the dimmed corner, which shows that the dialog stays
    // inside a 512 by 384 screen despite 3000 letters and a picture 4000 high.
    for (const auto& [x, y] : {std::pair{0, 192}, {511, 192}, {256, 0}, {256, 383}}) {
        EXPECT_EQ(screen.pixel(x, y), dimmed);
    }
}

}  // namespace
}  // namespace brambleroo
