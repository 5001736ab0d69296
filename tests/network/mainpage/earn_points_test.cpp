/*
 * Drives the page of awards for social actions on a simulated device against a scripted server,
 * and compares what its rows say with the flags and amounts the server sent. Replies are set
 * before the step that asks for them. openView brings the page in and link presses a button on it,
 * so link comes second. Browser openings are read back from device.opened.
 */
#include "network/mainpage/page_fixture.h"

namespace brambleroo {
namespace {

using protocol::Form;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr const char* page = "earnPointsPageSprite";
constexpr const char* linkNeeded = "FACEBOOK MUST BE\nLINKED";
constexpr const char* redeemedForNow = "RECENTLY REDEEMED.\nTRY AGAIN LATER";
constexpr const char* redeemedForGood = "ALREADY REDEEMED.\nGOOD JOB!";

class EarnPointsTest : public MainPageTest {
protected:
    void openView() {
        open();
        device.press("earnPointsSprite");
    }

    void link() {
        device.press("linkFacebook");
        device.answer("Link");
    }

    // What each award's row says last: its amount, or why there is none.
    std::vector<std::string> rows() const {
        std::vector<std::string> said;
        for (const Node* row : device.node(page).children()) said.push_back(Visitor::textsIn(*row).back());
        // The page's first child is no award row and is dropped, so row 0 is the invitation.
        // back() needs each child to show at least one text.
        return {said.begin() + 1, said.end()};
    }

    // Whether the button so much as moves when it is pressed.
    bool answers(std::string_view button) {
        device.tap(button);
        // Two frames into the tap the shrink can be read; the 0.4 s after let it end before
        // another press.
        device.frames(2);
        const bool shrunk = device.node(button).scaleX < 1;
        device.wait(0.4);
        return shrunk;
    }
};

TEST_F(EarnPointsTest, RowsFollowTheLinkAndTheServersFlags) {
    // Without a link the FALSE flags do not show: four rows ask for it, and the tweet, which needs
    // none, keeps its 33. Once linked, they take away 22 and 55.
    setProfile({{"fbPostFlag", "FALSE"}, {"likedQuillomarFlag", "FALSE"}});
    openView();
    EXPECT_THAT(rows(), ElementsAre(linkNeeded, linkNeeded, "EARN 33", linkNeeded, linkNeeded));
    EXPECT_FALSE(answers("inviteFriends"));

    link();
    EXPECT_THAT(rows(), ElementsAre("EARN 11", redeemedForNow, "EARN 33", "EARN 44", redeemedForGood));
    EXPECT_FALSE(answers("postToWall"));

    device.tapText("UNLINK");
    device.wait(0.4);
    EXPECT_THAT(rows(), ElementsAre(linkNeeded, linkNeeded, "EARN 33", linkNeeded, linkNeeded));
    EXPECT_TRUE(device.shows("LINK TO FACEBOOK"));
}

TEST_F(EarnPointsTest, NoAwardCanBeAskedForUntilARefreshSucceeds) {
    setProfile({{"fbPostFlag", "FALSE"}, {"twitterPostFlag", "FALSE"}});
    openView();
    // The refresh after linking fails, so the new name is not taken and the post row offers 22
    // despite its flag, yet inviteFriends stays dead. The tweet row keeps the FALSE from sign-in.
    setProfile({{"result", "Wrong password"}, {"userName", "Nobody"}});
    link();
    EXPECT_THAT(rows(), ElementsAre("EARN 11", "EARN 22", redeemedForNow, "EARN 44", "EARN 55"));
    EXPECT_FALSE(answers("inviteFriends"));
    EXPECT_TRUE(device.shows("Hazel"));

    setProfile({{"result", "success"}, {"twitterPostFlag", "TRUE"}});
    device.press("linkFacebook");
    link();
    EXPECT_THAT(rows(), ElementsAre("EARN 11", redeemedForNow, "EARN 33", "EARN 44", "EARN 55"));
    EXPECT_TRUE(answers("inviteFriends"));
}

TEST_F(EarnPointsTest, AMissingAmountIsEmptyAndWithoutAnyTheLinkIsNotChecked) {
    server.reply(protocol::script::socialMediaPoints, Form{{"awardAmount", "11|22"}});
    openView();
    EXPECT_EQ(rows().at(2), "EARN ");

    // One hundred bars part 101 empty amounts, and that list is treated like a refused reply: bare
    // captions, and no demand for a link.
    for (const Form& noAmounts : {Form{{"result", "no"}}, Form{{"awardAmount", std::string(100, '|')}}}) {
        server.reply(protocol::script::socialMediaPoints, noAmounts);
        device.closeArcade();
        device.openArcade();
        device.awaitMainPage();
        device.press("earnPointsSprite");
        EXPECT_THAT(rows(), ElementsAre("INVITE", "POST", "TWEET", "LIKE", "LIKE")) << noAmounts.encode();
    }
}

TEST_F(EarnPointsTest, EachDialogGetsItsOwnTexts) {
    server.on(fileAt("General/SocialMedia/1/socialMedia.txt"), {"t0|t1|t2|t3|t4|t5|t6|t7|t8"});
    openView();
    link();
    device.scroll(page, -250);
    for (const char* button : {"inviteFriends", "postToWall", "tweet"}) {
        device.press(button);
        device.answer("Open Browser");
        device.wait(1);
        device.receive();
    }
    // The nine texts are used by place: 7 and 8 invite, 0 to 2 are the post with 3 as its link, 5
    // is the tweet. %0a is a line feed.
    EXPECT_THAT(device.opened, ElementsAre(HasSubstr("quote=t7%0at8"),
                                           HasSubstr("quote=t0%0at1%0at2&href=t3"), HasSubstr("text=t5")));
}

TEST_F(EarnPointsTest, AFileOfMoreTextsThanItHoldsIsReadAsNone) {
    // The eight bars between the texts and 92 more part 101 fields, so not even t5 is used.
    server.on(fileAt("General/SocialMedia/1/socialMedia.txt"),
              {"t0|t1|t2|t3|t4|t5|t6|t7|t8" + std::string(92, '|')});
    openView();
    link();
    device.scroll(page, -250);
    device.press("tweet");
    device.answer("Open Browser");
    device.wait(1);
    device.receive();
    EXPECT_THAT(device.opened, ElementsAre(Not(HasSubstr("t5"))));
}

TEST_F(EarnPointsTest, DragsWithinItsBoundsAndOpensAtHome) {
    openView();
    // scroll gives the furthest y reached, not where the list rests: 830 + 400 is stopped at 1040.
    // Below, 650 - 700 would be -50 and is stopped at 30.
    EXPECT_EQ(device.scroll(page, 400), 1040);
    device.scroll(page, -80);
    EXPECT_EQ(device.node(page).y, 830);
    device.scroll(page, -180);
    EXPECT_EQ(device.node(page).y, 650);
    EXPECT_EQ(device.scroll(page, -700), 30);

    device.press("earnPointsSprite");
    device.press("earnPointsSprite");
    EXPECT_EQ(device.node(page).y, 830);
}

TEST_F(EarnPointsTest, ADialogWhosePageCannotBeOpenedEarnsNothing) {
    openView();
    link();
    const std::vector<std::string> before = rows();
    // The address is noted even when no browser opens, hence three entries in opened below.
    device.hasBrowser = false;
    device.scroll(page, -250);
    for (const char* button : {"inviteFriends", "postToWall", "tweet"}) {
        device.press(button);
        device.answer("Open Browser");
        EXPECT_TRUE(device.shows("No browser could be opened.")) << button;
        device.answer("OK");
    }
    device.wait(2);
    device.receive();
    EXPECT_EQ(device.opened.size(), 3U);
    EXPECT_TRUE(server.calls(protocol::script::updateSocialMedia).empty());
    EXPECT_EQ(rows(), before);
}

}  // namespace
}  // namespace brambleroo
