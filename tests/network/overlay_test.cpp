#include "network/client_fixture.h"
#include "network/look/layout_offsets.h"
#include "support/game_setup.h"
#include "support/temp_folder.h"

namespace brambleroo {
namespace {

constexpr const char* timeFile = "/QuillomarArcade/Games/time.txt";
constexpr const char* pushFile = "/QuillomarArcade/Games/pushNotification.png";
constexpr const char* mastheadFile = "/QuillomarArcade/General/Pibbit_Masthead.png";

using Overlays = ClientTest;
using Alerts = ClientTest;

TEST(LayoutOffsets, ReachToTheEdgesOfTheScreen) {
    const auto offsets = [](const char* system, const char* orientation, Size screen) {
        const auto both = look::LayoutOffsets::of({system, orientation}, screen);
        return Point{std::round(both.offsetX), std::round(both.offsetY)};
    };
    EXPECT_EQ(offsets("android", "landscape", {1920, 1080}), (Point{-341, 0}));
    EXPECT_EQ(offsets("android", "landscape", {2048, 1536}), (Point{0, 0}));
    EXPECT_EQ(offsets("apple", "landscape", {1080, 1920}), (Point{-341, 0}));
    EXPECT_EQ(offsets("android", "portrait", {1080, 1920}), (Point{0, -597}));
}

TEST(OfflineOverlay, SaysSoAndCanBeLeft) {
    Device device("");
    device.pibbit().activate();
    device.wait(1);
    EXPECT_THAT(device.texts(),
                testing::IsSupersetOf({"LOADING...", "Network Unavailable", "Try again later"}));
    device.closeArcade();
    EXPECT_FALSE(device.arcadeOpen());
}

TEST_F(Overlays, OpeningTwiceOpensOneAndClosingLeavesNothingBehind) {
    device.wait(5);
    const int nodes = Node::liveCount();
    device.openArcade();
    device.openArcade();
    EXPECT_EQ(server.requests(mastheadFile).size(), 1);
    device.tap("exitButton");
    device.wait(0.1);
    device.tap("exitButton");
    EXPECT_TRUE(device.arcadeOpen());
    device.wait(0.1);
    EXPECT_FALSE(device.arcadeOpen());
    EXPECT_EQ(Node::liveCount(), nodes);
}

TEST_F(Overlays, WhatArrivesAfterTheCloseHasNoEffect) {
    device.openArcade();
    const auto signIn = server.hold(script::login, ScriptedArcade::welcome(),
                                    [&] { device.submitSignIn("Hazel", goodPassword); });
    device.closeArcade();
    server.release(signIn);

    server.on(mastheadFile, {.held = true});
    device.pibbit().activate();
    const auto masthead = server.awaitRequests(mastheadFile, 2).back();
    device.closeArcade();
    server.release(masthead);
    device.receive();
    EXPECT_FALSE(device.arcadeOpen());
    EXPECT_FALSE(device.pibbit().loggedIn());
}

TEST_F(Alerts, TheFirstPressDecidesAndActsOnceTheAlertHasFaded) {
    raiseLoginAlert();
    device.wait(0.7);
    device.tap("alertSignInSprite");
    device.tap("alertCloseButtonSprite");
    device.wait(0.47);
    EXPECT_FALSE(device.arcadeOpen());
    device.frames(1);
    EXPECT_TRUE(device.arcadeOpen());
    EXPECT_EQ(device.count("alertSignInSprite"), 0);
}

TEST_F(Alerts, TheNewerOfTwoIsAnsweredFirstAndClosingDoesNothingMore) {
    raiseLoginAlert();
    raiseLoginAlert();
    for (const int left : {1, 0}) {
        device.wait(1);
        device.tap("alertCloseButtonSprite");
        device.tap("alertSignInSprite");
        device.wait(0.4);
        EXPECT_EQ(device.count("alertSignInSprite"), left);
    }
    EXPECT_FALSE(device.arcadeOpen());
}

// The picture is tried once in each launch.
bool launchShowsPushPicture(const ScriptedArcade& server, const TempFolder& data, std::int64_t now) {
    PlatformSetup setup = gameSetup(data.path(), server.address());
    setup.wallClock = [now] { return now; };
    Device device(std::move(setup));
    device.pibbit().earnBaselinePoints("-1", "1", "1");
    device.receive();
    device.wait(1);
    return device.findControl("pushNotificationArcadeSprite");
}

TEST(PushPicture, ShowsOnceForEachPublication) {
    ScriptedArcade server;
    TempFolder data;
    const std::pair<const char*, bool> launches[] = {{"soon", false}, {"", false},     {"1000\n", true},
                                                     {"1000", false}, {"5000", false}, {"5001", true}};
    for (const auto& [published, shows] : launches) {
        server.on(timeFile, {.body = published});
        EXPECT_EQ(launchShowsPushPicture(server, data, 5000), shows) << published;
    }
    EXPECT_EQ(server.requests(pushFile).size(), 2);

    server.on(pushFile, {.body = "no picture"});
    EXPECT_FALSE(launchShowsPushPicture(server, data, 5000));
}

TEST_F(Overlays, ThePushPictureAndThePromptBothLeadIntoTheOneArcade) {
    server.on(timeFile, {.body = "1"});
    for (int call = 0; call < 6; ++call) device.pibbit().earnBaselinePoints("-1", "1", "1");
    device.receive();
    device.wait(1);
    device.tap("alertCloseButtonSprite");
    device.wait(0.4);
    device.tap("pushNotificationArcadeSprite");
    device.wait(0.5);
    EXPECT_TRUE(device.arcadeOpen());
    raiseLoginAlert();
    device.wait(1);
    device.tap("alertSignInSprite");
    device.wait(0.5);
    EXPECT_EQ(device.count("arcadeOverlay"), 1);
}

}  // namespace
}  // namespace brambleroo
