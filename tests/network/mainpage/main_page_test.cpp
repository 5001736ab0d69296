/*
 * Checks the main page as a whole: its header and news, the switching between the games, the
 * profile editor and the earn-points view, and closing while work is under way. Many tests turn on
 * timing: tap returns at once and leaves a slide running, while press also waits 0.4 s for it.
 * Mixing the two lets a second input arrive in the middle of the first one's movement.
 */
#include "network/look/tile.h"
#include "network/mainpage/page_fixture.h"

namespace brambleroo {
namespace {

using protocol::Form;
using testing::ElementsAre;
using testing::IsSupersetOf;

constexpr const char* earnButton = "earnPointsSprite";
constexpr const char* editControl = "mainPageEditProfileTextSprite";

TEST_F(MainPageTest, ARefreshRewritesTheHeaderAndItsCoinsFollow) {
    open();
    EXPECT_THAT(device.texts(), IsSupersetOf({"Hazel", "Sprout: 120", "70"}));
    const auto& avatar = dynamic_cast<const look::Tile&>(device.node("mainPageAvatarBitmap"));
    // Holding the pointer keeps the old pixels for the comparison below, while the tile itself
    // stays and takes a new picture.
    const PicturePtr firstAvatar = avatar.picture();
    ASSERT_TRUE(firstAvatar);

    // The tags are expected back letter for letter, so a user name must be shown as plain text.
    setProfile({{"userName", "<b>Ivy</b>"},
                {"rank", "2"},
                {"rankName", "Sapling"},
                {"totalXP", "98765"},
                {"currentXP", "4321"}});
    device.press(earnButton);
    device.press("linkFacebook");
    device.answer("Link");
    EXPECT_THAT(device.texts(), IsSupersetOf({"<b>Ivy</b>", "Sapling: 98765", "4321"}));
    EXPECT_FALSE(std::ranges::equal(avatar.picture()->pixels(), firstAvatar->pixels()));

    const auto& rankLine = dynamic_cast<const TextField&>(*device.findText("Sapling: 98765"));
    const std::vector<Node*>& line = rankLine.parent()->children();
    // The line runs from left to right: the text, the coin ten units after it, and " earned"
    // another 48 on. A longer total must push both along.
    EXPECT_DOUBLE_EQ(line.at(1)->x, rankLine.textWidth() + 10);
    EXPECT_DOUBLE_EQ(line.at(2)->x, line.at(1)->x + 0.4 * 120);
    EXPECT_EQ(line.at(2)->shownText(), " earned");
}

TEST_F(MainPageTest, TheRankCannotSteerTheAvatarsPath) {
    setProfile({{"rank", "/../../Docs/x?"}});
    open();
    // The request is looked up by its decoded path, but the head holds it as sent: slashes and the
    // question mark are percent-encoded, so the rank stays within one path segment.
    const auto asked = server.requests(fileAt("AvatarPNG/Pibbit_Avatar/../../Docs/x?.png"));
    ASSERT_EQ(asked.size(), 1U);
    EXPECT_THAT(asked[0].head, testing::HasSubstr("Pibbit_Avatar%2f..%2f..%2fDocs%2fx%3f.png"));
}

TEST_F(MainPageTest, TheNewsMovesThreeLinesEverySevenSecondsAndNeverToItsLastPosition) {
    server.on(fileAt("General/NewsFeed.txt"),
              {"<b>1</b><br>2<br>3<br>4<br>5<br>6<br>7<br>8<br>9<br>10<br>11<br>12"});
    open();
    const auto& news = dynamic_cast<const TextField&>(device.node("mainPageNewsFeedTextField"));
    device.wait(5);  // the page has stood for 1.6 s
    std::vector<int> firstLines;
    for (int step = 0; step < 5; ++step) {
        firstLines.push_back(news.scroll());
        device.wait(7);
    }
    EXPECT_THAT(firstLines, ElementsAre(0, 3, 6, 0, 3));
}

TEST_F(MainPageTest, ShowsOneViewAtATimeHoweverQuickThePresses) {
    open();
    device.tap(editControl);
    // The editor is still sliding in when this press comes, and the press must be ignored.
    device.press(earnButton);
    EXPECT_TRUE(device.shows("CHANGE USERNAME"));
    EXPECT_FALSE(device.node("earnPointsPageSprite").visible);
    EXPECT_FALSE(device.shows("PLAY") || device.shows("EARN POINTS"));

    device.press(editControl);
    device.press(earnButton);
    EXPECT_TRUE(device.shows("MAIN MENU") && device.shows("LINK TO FACEBOOK"));
    EXPECT_FALSE(device.shows("PLAY") || device.shows("edit profile") || device.shows("CHANGE USERNAME"));

    // The editor is asked for while the way back is still under way, and EARN POINTS as it leaves the screen.
    device.tap(earnButton);
    device.frames(2);
    device.tap(editControl);
    device.frames(1);
    device.press(earnButton);
    EXPECT_TRUE(device.shows("done editing"));
    EXPECT_FALSE(device.node("earnPointsPageSprite").visible);

    device.press(editControl);
    EXPECT_THAT(device.texts(), IsSupersetOf({"PLAY", "EARN POINTS", "edit profile"}));
}

TEST_F(MainPageTest, TheStripCannotBeCaughtOnItsWayOut) {
    open();
    device.tap(earnButton);
    // The pointer goes down on the strip as it slides out and is let go ten units lower, which
    // must not bring the strip back.
    device.platform.pointers.press(1, {1000, 1200});
    device.wait(0.4);
    device.platform.pointers.release(1, {1000, 1210});
    EXPECT_FALSE(device.shows("PLAY"));
}

TEST_F(MainPageTest, BecomesReadyBehindTheEarnPointsView) {
    // The box's reply is kept back while the page opens, so the page becomes ready only at the
    // release below, when another view covers the strip.
    const auto record = server.hold(protocol::script::gameBox, sampleGame(),
                                    [&] { openUntil([&] { return device.has("mainPageGameBox0"); }); });
    device.press(earnButton);
    server.release(record);
    device.receive();
    EXPECT_FALSE(device.shows("PLAY") || device.shows("edit profile"));

    device.press(earnButton);
    EXPECT_TRUE(device.shows("PLAY"));
    device.press(editControl);
    EXPECT_TRUE(device.shows("done editing"));
}

TEST_F(MainPageTest, ClosesWithAnyDownloadOutstandingAndLeavesNothingBehind) {
    open();
    device.closeArcade();
    const int nodes = Node::liveCount();

    // Each is asked for before those above it, which therefore need not be answered again.
    for (const char* path : {"Games/1/inventorySpriteSheet.png", "Docs/gameBox.php", "General/XPcoin.png"}) {
        // Requests of earlier rounds are still counted, so a new one shows only as an increase.
        const std::size_t before = server.requests(fileAt(path)).size();
        server.on(fileAt(path), {.held = true});
        device.openArcade();
        device.receiveUntil([&] { return server.requests(fileAt(path)).size() > before; });
        device.wait(1.6);
        device.closeArcade();
        // The reply arrives after the page is gone and must neither reach it nor keep nodes alive.
        server.release(server.requests(fileAt(path)).back());
        device.receive();
        EXPECT_EQ(Node::liveCount(), nodes) << path;
        // Outlasts the twenty seconds a page waits for its boxes, so a timer left behind would go
        // off within this round.
        device.wait(21);
    }
}

TEST_F(MainPageTest, ClosesInTheMiddleOfADragASlideAndAPress) {
    open();
    device.tap("exitButton");
    device.frames(4);
    device.tap("gameBoxPlaySprite");
    device.tap(editControl);
    device.platform.pointers.press(1, {1000, 1200});
    device.frames(2);
    EXPECT_FALSE(device.arcadeOpen());
    // The pointer is let go after the arcade has closed, and the second that follows gives
    // leftover movements time to run.
    device.platform.pointers.release(1, {1000, 900});
    device.wait(1);
}

}  // namespace
}  // namespace brambleroo
