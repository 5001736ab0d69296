// The main page against the real arcade-server.
#include <csignal>

#include "network/gamebox/medallion.h"
#include "network/mainpage/page_fixture.h"
#include "support/running_arcade.h"

namespace brambleroo {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;

constexpr const char* editControl = "mainPageEditProfileTextSprite";

class RealMainPage : public testing::Test {
protected:
    RealMainPage() {
        device->state().highScore = 1234;
        device->state().playerCoins = 777;
        device->state().achievementArray.set(0);
        device->state().characterCosts[2][3] = 0;
        device->registerAs("Hazel");
        reopen();  // by now the server has the progress, and has granted its welcome
    }

    void reopen() {
        device->closeArcade();
        device->openArcade();
        device->awaitMainPage();
    }

    RunningArcade arcade;
    TempFolder data;
    std::optional<Visitor> device{std::in_place, arcade.url(), data.path()};
};

TEST_F(RealMainPage, ShowsThePlayersPointsNewsAndProgress) {
    const std::vector<std::string> texts = Visitor::textsIn(device->node("mainPage"));
    EXPECT_THAT(texts, IsSupersetOf({"Hazel", "Little Beetle: 50", "50", "Brambleroo"}));
    EXPECT_THAT(texts, Contains(HasSubstr("Welcome to Quillomar Arcade!")));
    EXPECT_THAT(texts, Contains(AllOf(HasSubstr("High score: 1234 m"), HasSubstr("Coins: 777"),
                                      HasSubstr("Animals: 5 of 16"))));

    // The server's `shapeSize` leaves room for everything above the last label.
    const Node& collapse = device->node("gameBoxCollapseTextField");
    const Node& lastAchievement = *device->node("gameBoxSprite").children().back();
    EXPECT_LE(lastAchievement.y + 2 * Medallion::radius, collapse.y);
}

TEST_F(RealMainPage, EachSocialActionEarnsItsPointsAndIsThenRedeemed) {
    struct Action {
        const char* button;
        bool asks;
        const char* balance;
    };
    device->press("earnPointsSprite");
    device->press("linkFacebook");
    device->answer("Link");
    for (const Action& action : {Action{"inviteFriends", true, "150"},
                                 {"postToWall", true, "200"},
                                 {"tweet", true, "250"},
                                 {"likePibbit", false, "450"},
                                 {"likeWendlo", false, "650"}}) {
        device->scroll("earnPointsPageSprite", -160);
        device->tap(action.button);
        device->wait(0.1);
        if (action.asks) device->answer("Open Browser");
        device->receive();
        device->wait(1);
        device->receive();
        EXPECT_THAT(Visitor::textsIn(device->node("mainPage")), Contains(action.balance));
        EXPECT_THAT(Visitor::textsIn(*device->node(action.button).parent()), Contains(HasSubstr("REDEEMED")));
    }
    EXPECT_EQ(device->opened.size(), 5U);
}

TEST_F(RealMainPage, ANewNameAndPasswordStillWorkAfterARestart) {
    device->press(editControl);
    device->submitName("Ivy");
    device->receive();
    EXPECT_THAT(device->texts(), IsSupersetOf({"Ivy", "Success"}));
    device->submitPassword(goodPassword, "thicket-77", "thicket-77");
    device->receive();
    EXPECT_EQ(arcade.caller().signIn("Ivy", "thicket-77").text("result"), "success");

    device.emplace(arcade.url(), data.path());
    device->openArcade();
    device->awaitMainPage();
    EXPECT_THAT(device->texts(), IsSupersetOf({"Ivy", "edit profile"}));
}

// A refused automatic sign-in would clear the progress of this device.
TEST_F(RealMainPage, ARenameAnsweredAfterTheArcadeClosedStillReachesTheSavedLogin) {
    device->press(editControl);
    kill(arcade.process().id(), SIGSTOP);  // a slow server
    device->submitName("Ivy");
    device->closeArcade();
    const std::vector<std::string> closed = device->texts();
    kill(arcade.process().id(), SIGCONT);
    device->receive();
    device->settle();
    EXPECT_EQ(device->texts(), closed);

    device.emplace(arcade.url(), data.path());
    device->openArcade();
    device->awaitMainPage();
    EXPECT_THAT(device->texts(), Contains("Ivy"));
    EXPECT_EQ(device->state().playerCoins, 777);
}

TEST_F(RealMainPage, SignOutClearsTheDeviceAndSigningInRestoresIt) {
    device->state().playerCoins = 888;  // more than the server has heard of
    device->signOut();
    device->receive();
    device->wait(1);
    device->settle();
    EXPECT_FALSE(device->arcadeOpen() || device->pibbit().loggedIn());
    EXPECT_EQ(device->state().playerCoins, 0);

    device->signIn("Hazel");
    EXPECT_EQ(device->state().playerCoins, 888);
}

}  // namespace
}  // namespace brambleroo
