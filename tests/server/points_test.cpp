#include "server/arcade_fixture.h"

namespace brambleroo::server {
namespace {

class Points : public ArcadeTest {
protected:
    Request spend(const std::string& cost) {
        return caller.seal(script::gameTransaction, {{"userID", hazel}, {"pointCost", cost}});
    }
    std::string balance() {
        const Form reply = profile();
        return reply.text("currentXP") + " of " + reply.text("totalXP");
    }
};

TEST_F(Points, AmountsAreListedByAwardId) {
    EXPECT_EQ(caller.call(script::newAmounts, {{"gameID", "1"}}), (Form{{"awardAmounts", "50|2|25|50|75"}}));
    EXPECT_EQ(caller.call(script::socialMediaPoints, {{"gameID", "-1"}}),
              (Form{{"awardAmount", "100|50|50|200|200"}}));
}

TEST_F(Points, OnlyTheAwardThatReachesARankAnnouncesIt) {
    EXPECT_EQ(caller.earn(hazel, "1", "4").text("levelUpFlag"), "FALSE");
    EXPECT_EQ(caller.earn(hazel, "1", "2"), (Form{{"result", "success"},
                                                  {"awardAmount", "25"},
                                                  {"awardText", "A fine run through the brambles!"},
                                                  {"levelUpFlag", "TRUE"},
                                                  {"rank", "2"},
                                                  {"rankName", "Busy Bee"},
                                                  {"gameID", "1"}}));
    EXPECT_EQ(countSuccesses({caller.send(spend("100"))}), 1);
    EXPECT_EQ(caller.earn(hazel, "1", "1").text("levelUpFlag"), "FALSE");
    EXPECT_EQ(balance(), "2 of 102");
    EXPECT_EQ(profile().text("rank"), "2");
}

TEST_F(Points, UnknownUsersGamesAndAwardsAreRefused) {
    for (const std::string& stranger : {std::string("-1"), std::string("1"), std::string(), hazel + "0"}) {
        EXPECT_EQ(caller.earn(stranger, "1", "1").text("result"), "Unknown user");
        EXPECT_EQ(resultOf(script::gameTransaction, {{"userID", stranger}, {"pointCost", "1"}}),
                  "Unknown user");
        EXPECT_EQ(resultOf(script::updateSocialMedia, {{"userID", stranger}, {"fbInviteDate", "1"}}),
                  "Unknown user");
        EXPECT_EQ(resultOf(script::gameBox, {{"userID", stranger}, {"gameID", "1"}}), "Unknown user");
        EXPECT_EQ(sync(protocol::Progress{.userID = stranger}).text("result"), "Unknown user");
    }
    EXPECT_EQ(caller.earn(hazel, "2", "1").text("result"), "Unknown game");
    for (const char* awardID : {"5", "-1", "00", ""})
        EXPECT_EQ(caller.earn(hazel, "1", awardID).text("result"), "Unknown award");
    EXPECT_EQ(balance(), "0 of 0");
}

TEST_F(Points, EachSocialAwardClearsItsOwnFlagEvenWhenItsStatusComesFirst) {
    const std::pair<const char*, const char*> actions[] = {
        {"fbInviteDate", "fbInviteFlag"},
        {"fbWallPostDate", "fbPostFlag"},
        {"twitterPostDate", "twitterPostFlag"},
        {"likedArcadeFlag", "likedArcadeFlag"},
        {"likedQuillomarFlag", "likedQuillomarFlag"},
    };
    for (int awardID = 0; const auto& [statusKey, flag] : actions) {
        EXPECT_EQ(resultOf(script::updateSocialMedia, {{"userID", hazel}, {statusKey, "1700000000000"}}),
                  "success");
        EXPECT_EQ(profile().text(flag), "TRUE");
        EXPECT_EQ(countSuccesses(caller.sendAll(std::vector(3, award("-1", std::to_string(awardID++))))), 1);
        EXPECT_EQ(profile().text(flag), "FALSE");
    }
    EXPECT_EQ(balance(), "600 of 600");
}

TEST_F(Points, ASpendTakesOnlyAPositiveWholeNumberThatIsCovered) {
    caller.earn(hazel, "1", "3");
    for (const char* cost : {"51", "0", "-5", "1.5", "1e1", "", " 5", "5x", "18446744073709551617"}) {
        const Form reply = caller.send(spend(cost)).variables();
        EXPECT_THAT(reply.find("result"), testing::Optional(testing::Ne("success"))) << cost;
    }
    EXPECT_EQ(balance(), "50 of 50");
}

TEST_F(Points, FiftySpendsAgainstABalanceForTenGiveTenSuccesses) {
    caller.earn(hazel, "1", "4");
    EXPECT_EQ(countSuccesses(caller.sendAll(std::vector(50, spend("7")))), 10);
    EXPECT_EQ(balance(), "5 of 75");
}

TEST_F(Points, WhatWasAnsweredSurvivesAKill) {
    EXPECT_EQ(countSuccesses(caller.sendAll(std::vector(100, award("1", "1")))), 100);
    sync(protocol::Progress{.userID = hazel, .playerCoins = 7});
    EXPECT_EQ(countSuccesses(caller.sendAll({award("1", "0"), spend("30")})), 2);
    arcade.restart();

    EXPECT_EQ(balance(), "220 of 250");
    EXPECT_EQ(caller.earn(hazel, "1", "0").text("result"), "Already redeemed");
    EXPECT_EQ(sync(protocol::Progress{.userID = hazel}).text("result"), "OVERWRITE");
}

}  // namespace
}  // namespace brambleroo::server
