#include "network/client_fixture.h"

namespace brambleroo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Form granted(const std::string& levelUpFlag, const std::string& text = "For stage 2, well run") {
    return {{"result", "success"},        {"awardAmount", "25"}, {"awardText", text},
            {"levelUpFlag", levelUpFlag}, {"rank", "7"},         {"rankName", "Swift Hare"}};
}

class Points : public ClientTest {
protected:
    void earn(const Form& reply) {
        server.reply(script::gameTransaction, reply);
        device.pibbit().earnPoints("u7", "1", "2");
        device.receive();
    }

    void runHundredMetres() {
        device.pibbit().earnBaselinePoints(state.userID, "1", "1");
        device.receive();
    }
};

TEST_F(Points, TheServersAmountsReplaceThoseOfTheGame) {
    EXPECT_THAT(server.calls(script::newAmounts), ElementsAre(Form{{"gameID", "1"}}));
    const std::pair<Form, std::array<int, 4>> cases[] = {
        {{{"awardAmounts", "10|3|30|60|90|120"}}, {3, 30, 60, 90}},
        {{{"awardAmounts", "10|2.9"}}, {2, 30, 60, 90}},
        {{{"awardAmounts", "10|many||1e99"}}, {0, 0, INT_MAX, 90}},
        {{{"result", "success"}}, {0, 0, INT_MAX, 90}},
        {{{"awardAmounts", "10|4|40" + std::string(100, '|')}},
         {0, 0, INT_MAX, 90}},  // too many to be amounts
    };
    for (const auto& [reply, amounts] : cases) {
        server.reply(script::newAmounts, reply);
        device.pibbit().updatePointAwards("1");
        device.receive();
        EXPECT_EQ(state.awardAmounts, amounts) << reply.encode();
    }
}

TEST_F(Points, AnAwardShowsItsPointsOrTheNewRankOrNothing) {
    earn(granted("perhaps"));
    earn({{"result", "Already yours"}, {"levelUpFlag", "FALSE"}});
    device.wait(1);
    EXPECT_EQ(device.count("banner"), 0);
    EXPECT_EQ(server.calls(script::gameTransaction).back(),
              (Form{{"userID", "u7"}, {"gameID", "1"}, {"awardID", "2"}}));

    earn(granted("FALSE", "<b>Stage</b> 2, well run"));
    device.wait(1);
    EXPECT_THAT(device.texts(), testing::IsSupersetOf({"+", "25", "<b>Stage</b> 2, well run"}));
    device.wait(5);
    earn(granted("TRUE"));
    device.wait(1);
    EXPECT_THAT(device.texts(), testing::IsSupersetOf({"You've reached rank 7!", "Swift Hare"}));
    EXPECT_FALSE(device.shows("+"));
}

TEST_F(Points, BannersTakeFiveSecondsEachAndTheNewestWaitingComesNext) {
    for (const char* text : {"first", "second", "third"}) earn(granted("FALSE", text));
    for (const char* text : {"first", "third", "second"}) {
        for (const double seconds : {1, 3}) {
            device.wait(seconds);
            ASSERT_EQ(device.count("banner"), 1);
            EXPECT_EQ(device.findControl("banner")->toStage().map(Point{}), (Point{276, 20}));
            EXPECT_TRUE(device.shows(text)) << text;
        }
        device.wait(1);
    }
    device.wait(1);
    EXPECT_EQ(device.count("banner"), 0);
}

TEST_F(Points, EachBaselineAwardOfASignedInPlayerDropsAToastAndNoPointsBanner) {
    server.reply(script::gameTransaction, granted("FALSE"));
    runHundredMetres();
    EXPECT_THAT(server.calls(script::gameTransaction), IsEmpty());

    signIn();
    for (int i = 0; i < 6; ++i) runHundredMetres();
    device.wait(1);
    EXPECT_EQ(device.count("banner"), 0);
    EXPECT_FALSE(device.shows("PLAY THE BEST!"));
    device.wait(0.5);
    EXPECT_EQ(device.count("baselineXP"), 6);
    device.wait(0.5);
    EXPECT_EQ(device.count("baselineXP"), 0);

    server.reply(script::gameTransaction, granted("TRUE"));
    runHundredMetres();
    device.wait(1);
    EXPECT_EQ(device.count("baselineXP"), 1);
    EXPECT_TRUE(device.shows("You've reached rank 7!"));
}

TEST_F(Points, TheCycleTriesThePushPictureOnceAndThePromptThreeTimes) {
    std::vector<int> prompts;
    for (int call = 1; call <= 90; ++call) {
        runHundredMetres();
        device.wait(0.5);
        if (device.count("alertSignInSprite") > std::ssize(prompts)) prompts.push_back(call);
    }
    EXPECT_THAT(prompts, ElementsAre(6, 26, 46));
    EXPECT_EQ(server.requests("/QuillomarArcade/Games/time.txt").size(), 1);
}

// Both endings credit coins here, so the balance tells how often each was called.
class Spends : public ClientTest {
protected:
    static constexpr int paid = 30000;
    static constexpr int failed = 80000;

    static void spendOn(Device& spender) {
        spender.pibbit().spendPoints("1000", &AppRoot::buyWith1000PibbitPoints,
                                     &AppRoot::buyWith2000PibbitPoints);
    }
    void spend() { spendOn(device); }

    // Once every time-out has had its chance.
    int endings() {
        device.receive();
        device.wait(21);
        return std::exchange(state.playerCoins, 0);
    }

    const Form success{{"result", "success"}};
};

TEST_F(Spends, OfflineOrSignedOutItFailsAtOnce) {
    Device offline("");
    spendOn(offline);
    EXPECT_EQ(offline.state().playerCoins, failed);
    offline.wait(1);
    EXPECT_TRUE(offline.shows("Network Unavailable"));

    spend();
    EXPECT_EQ(state.playerCoins, failed);
    device.wait(1);
    EXPECT_TRUE(device.shows("PLAY THE BEST!"));
    EXPECT_EQ(endings(), failed);
    EXPECT_THAT(server.calls(script::gameTransaction), IsEmpty());
}

TEST_F(Spends, AfterARefusedSignInItAsksForAnotherAndTakesNoPoints) {
    signIn();
    server.reply(script::login, Form{{"result", "Wrong username or password"}});
    device.openArcade();
    device.receive();
    device.closeArcade();
    spend();
    EXPECT_EQ(endings(), failed);
    EXPECT_TRUE(device.shows("PLAY THE BEST!"));
    EXPECT_THAT(server.calls(script::gameTransaction), IsEmpty());
}

TEST_F(Spends, TheReplyDecides) {
    signIn();
    server.reply(script::gameTransaction, success);
    spend();
    EXPECT_EQ(endings(), paid);
    EXPECT_THAT(server.calls(script::gameTransaction),
                ElementsAre(Form{{"userID", "u7"}, {"pointCost", "1000"}}));

    for (int alerts = 0; const Form& refusal : {Form{{"result", "Too few"}}, Form{{"rank", "1"}}}) {
        server.reply(script::gameTransaction, refusal);
        spend();
        EXPECT_EQ(endings(), failed);
        EXPECT_EQ(std::ranges::count(device.texts(), "EARN MORE"), ++alerts);
    }
}

TEST_F(Spends, ABrokenReplyFailsItOnce) {
    signIn();
    for (const auto& reply : brokenReplies(success)) {
        server.reply(script::gameTransaction, reply);
        spend();
        device.receive();
        device.wait(1);
        EXPECT_TRUE(device.shows("Network Unavailable"));
        EXPECT_EQ(endings(), failed);
    }
}

TEST_F(Spends, EachHasItsOwnTwentySecondsAndALateReplyIsIgnored) {
    signIn();
    const auto late = server.hold(script::gameTransaction, success, [&] { spend(); });
    device.wait(10);
    const auto timely = server.hold(script::gameTransaction, success, [&] { spend(); });
    device.wait(9.9);
    EXPECT_EQ(state.playerCoins, 0);
    device.wait(0.1);
    EXPECT_EQ(state.playerCoins, failed);
    device.wait(1);
    EXPECT_TRUE(device.shows("Network Unavailable"));

    server.release(timely);
    server.release(late);
    EXPECT_EQ(endings(), failed + paid);
}

}  // namespace
}  // namespace brambleroo
