/*
 * Exercises the strip of game boxes on the main page: which boxes are made and in what order,
 * where they stand when cards expand, how far the strip can be dragged, and when cards are built
 * or dropped. Each test scripts the games first and then opens the page, since the boxes come from
 * the server's replies. Positions are read from the nodes themselves, and taps are mapped from a
 * box's own space to the stage, so they follow the strip wherever it has been dragged. A box must
 * be on screen before it can be tapped.
 */
#include <numeric>

#include "network/gamebox/game_box.h"
#include "network/look/theme.h"
#include "network/mainpage/page_fixture.h"
#include "platform/display/bitmap.h"

namespace brambleroo {
namespace {

using protocol::Form;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr const char* strip = "mainPageGameBox";
// The strip rests at home. Collapsed boxes stand a pitch of 690 apart; an expanded sample box is
// 1581 high, and the next stands ten units below it, at 1591.
constexpr double home = 830;
constexpr double pitch = 690;
constexpr double sampleFullHeight = 40 + 1281 + 260;
constexpr Rect collapsedCard{0, 0, 1500, 40 + 600 + 36.5};  // with the stats panel, which reaches below it

// Searches depth first and gives the first match, or null. Hidden nodes are found too, so callers
// that care must look at visible themselves.
const Node* partNamed(const Node& node, std::string_view name) {
    if (node.name == name) return &node;
    for (const Node* child : node.children()) {
        if (const Node* found = partNamed(*child, name)) return found;
    }
    return nullptr;
}

std::map<int, Form> sampleGames(int count, const Form& changes = {}) {
    std::map<int, Form> records;
    // The records are alike, time stamps included, so the boxes keep the order of the ids and box
    // n belongs to game n + 1.
    for (int id = 1; id <= count; ++id) records[id] = sampleGame(changes);
    return records;
}

class GameStripTest : public MainPageTest {
protected:
    // The index is a place in the list of ids, not an id and not a place on screen: with games 2,
    // 3 and 4 listed, box 0 is game 2.
    const Node& box(int index) const { return device.node(strip + std::to_string(index)); }
    double stripY() const { return device.node(strip).y; }

    // The y of each box in the order of the ids, and -1 for one that does not show.
    std::vector<double> places() const {
        std::vector<double> found;
        for (const Node* each : device.node(strip).children()) found.push_back(each->visible ? each->y : -1);
        return found;
    }

    // Taps a point of a box's own space.
    void tapIn(int index, Point place) {
        device.tap(box(index).toStage().map(place));
        device.wait(0.4);
    }
    void tapPlay(int index) { tapIn(index, {100, 266}); }
    // One point serves both ways: it lies on the expand label of a collapsed card and on the upper
    // collapse label of an expanded one, so a second tap folds the card again.
    void tapFoldLabel(int index) { tapIn(index, {150, 600}); }

    bool expanded(int index) const { return dynamic_cast<const GameBox&>(box(index)).expanded(); }
    // The label of a box that its card shows, or null while the card is not built or the label hidden.
    const Node* shownLabel(int index, std::string_view name) const {
        const Node* label = partNamed(box(index), name);
        return label && label->visible ? label : nullptr;
    }

    // Whether all of the area shows, between the ticker band and the bottom of the screen.
    bool inView(const Rect& bounds) const {
        // Measured from the strip's parent, so the band stays put while the strip itself is
        // dragged.
        const double band = device.node(strip).parent()->toStage().map(Point{0, home}).y;
        return bounds.y >= band && bounds.bottom() <= device.platform.stage.shownArea().bottom();
    }
    bool inView(const Node& node) const { return inView(node.stageBounds()); }

    // A card's height at a time, for a pointer that left the page would end the drag. Between two, the cards
    // that came into view are built.
    void scrollTo(double y) {
        // NAN equals nothing, so the first pass cannot be taken for a stuck strip. The last step
        // covers just the remainder: from 830 to -2040 it takes four drags of 690 and one of 110.
        // A y the strip cannot rest at ends in a failure instead of an endless loop.
        for (double before = NAN; stripY() != y;) {
            if (stripY() == before) {
                ADD_FAILURE() << "the strip stays at " << before << " on its way to " << y;
                return;
            }
            before = stripY();
            device.scroll(strip, std::clamp(y - stripY(), -pitch, pitch));
            device.wait(0.1);
        }
    }

    // Drags the strip up a card's height at a time, as far as it goes or until `enough` holds.
    void scrollUp(const std::function<bool()>& enough = [] { return false; }) {
        // `enough` is asked before each drag, so nothing moves if it holds at the start. A drag
        // that changes nothing marks the end of the strip.
        for (double before = NAN; stripY() != before && !enough();) {
            before = stripY();
            device.scroll(strip, -pitch);
            device.wait(0.1);
        }
    }
};

TEST_F(GameStripTest, OrdersTheBoxesByTheirTimeStampsAsTextsAndKeepsEqualOnesInOrder) {
    const auto stamped = [](const char* stamp) { return sampleGame({{"timeStamp", stamp}}); };
    // The greatest text comes first: "95", "9", then the two "10", game 1 before game 3. As
    // numbers, 9 would come last, and game 2 would not stand at 690.
    listGames({{1, stamped("10")}, {2, stamped("9")}, {3, stamped("10")}, {4, stamped("95")}});
    open();
    EXPECT_THAT(places(), ElementsAre(1380, 690, 2070, 0));
}

TEST_F(GameStripTest, MakesNoMoreBoxesThanAreCountedOrListed) {
    listGames({{1, sampleGame()}, {3, sampleGame()}});
    // This must follow listGames, which writes both fields itself. The count 1.9 allows one box,
    // and "03" is asked for as game 3. With a huge count, the two listed ids set the limit.
    setProfile({{"listOfActiveGames", "03|1"}, {"numberOfGames", "1.9"}});
    open();
    EXPECT_THAT(server.calls(protocol::script::gameBox),
                ElementsAre(Form{{"gameID", "3"}, {"userID", ScriptedArcade::userID}}));

    setProfile({{"numberOfGames", "2000000000"}});
    device.closeArcade();
    device.openArcade();
    device.awaitMainPage();
    EXPECT_THAT(places(), ElementsAre(0, 690));
}

TEST_F(GameStripTest, AnEndlessListOfGamesIsCutShort) {
    // The bars part 5001 empty ids, and the count would allow 5000 boxes, yet 100 are asked for.
    setProfile({{"listOfActiveGames", std::string(5000, '|')}, {"numberOfGames", "5000"}});
    server.reply(protocol::script::gameBox, Form{});
    open();
    EXPECT_EQ(server.calls(protocol::script::gameBox).size(), 100);
}

TEST_F(GameStripTest, AnExpandedBoxPushesTheRestDownAndCollapsingSendsTheStripHome) {
    listGames({{1, sampleGame()}, {2, sampleGame()}, {3, sampleGame()}});
    open();
    tapFoldLabel(0);
    EXPECT_THAT(places(), ElementsAre(0, sampleFullHeight + 10, sampleFullHeight + 700));
    tapFoldLabel(0);
    EXPECT_THAT(places(), ElementsAre(0, 690, 1380));

    tapFoldLabel(0);
    // Raises the strip to -70 so that the lower collapse label can be pressed. Collapsing there
    // must bring the strip home, not just shorten it.
    device.scroll(strip, -900);
    ASSERT_EQ(stripY(), home - 900);
    device.press("gameBoxCollapseTextField");
    EXPECT_EQ(stripY(), home);
    EXPECT_THAT(places(), ElementsAre(0, 690, 1380));
}

TEST_F(GameStripTest, DragsWithinItsBoundsAndSnapsBackWhenLetGoLow) {
    listGames({{1, sampleGame()}, {2, sampleGame()}});
    open();
    // 830 + 900 is stopped at 1604 and falls back to 830 on release. A rise of 19 falls back as
    // well, while one of 330 stays at 500. From there, 500 - 900 is stopped at -68.
    EXPECT_EQ(device.scroll(strip, 900), 1604);
    EXPECT_EQ(stripY(), home);
    device.scroll(strip, -19);
    EXPECT_EQ(stripY(), home);
    device.scroll(strip, -330);
    EXPECT_EQ(stripY(), 500);
    EXPECT_EQ(device.scroll(strip, -900), -68);

    device.press("earnPointsSprite");
    device.press("earnPointsSprite");
    EXPECT_EQ(stripY(), home);
}

// Where the drag heights fall short of the boxes, so that the last one would stay out of reach, the strip
// goes as far as its end: here the bottom of the screen.
TEST_F(GameStripTest, FollowsTheClientsOrientationAndTestMode) {
    // Test mode limits the boxes to two of the three listed games. Two pitches make 1380, so the
    // strip stops where its y plus 1380 meets the bottom of the screen.
    device.pibbit().init({.deviceOrientation = "portrait", .test = true, .numOfTestGames = 2});
    device.settle();
    listGames({{2, sampleGame()}, {3, sampleGame()}, {4, sampleGame()}});
    open();
    EXPECT_THAT(places(), ElementsAre(0, 690));
    EXPECT_EQ(device.scroll(strip, -900), device.platform.stage.shownArea().bottom() - 2 * pitch);
}

// A card's height at a time to the end of the strip: the last box shows whole, or the bottom of its card when
// it is expanded, whatever else is.
TEST_F(GameStripTest, EveryBoxCanBeDraggedIntoView) {
    struct Case {
        const char* orientation;
        int games;
        std::optional<int> expanded;
    };
    for (const Case& each : {Case{"landscape", 4, {}}, Case{"landscape", 10, {}}, Case{"portrait", 2, {}},
                             Case{"portrait", 5, {}}, Case{"landscape", 3, 2}, Case{"portrait", 4, 0},
                             Case{"landscape", 10, 6}}) {
        const std::string name = std::string(each.orientation) + ", " + std::to_string(each.games) +
                                 " boxes, expanded " + std::to_string(each.expanded.value_or(-1));
        // The first case signs in through open(); later ones find the arcade open, close it to
        // change the orientation, and come back without signing in.
        const bool signedIn = device.arcadeOpen();
        if (signedIn) device.closeArcade();
        device.pibbit().init({.deviceOrientation = each.orientation});
        device.settle();
        listGames(sampleGames(each.games));
        if (signedIn) {
            device.openArcade();
            device.awaitMainPage();
        } else {
            open();
        }
        if (each.expanded) {
            scrollUp([&] {
                // The label is null until its card is built, and it must be in view before it can
                // be tapped.
                const Node* label = shownLabel(*each.expanded, "gameBoxExpandTextField");
                return label && inView(*label);
            });
            tapFoldLabel(*each.expanded);
            ASSERT_TRUE(expanded(*each.expanded)) << name;
        }
        scrollUp();
        const int last = each.games - 1;
        // An empty optional equals no index, so a case without an expanded box looks for the
        // expand label.
        const char* end = each.expanded == last ? "gameBoxCollapseTextField" : "gameBoxExpandTextField";
        ASSERT_NE(shownLabel(last, end), nullptr) << name;
        EXPECT_TRUE(inView(*shownLabel(last, end))) << name;
        if (each.expanded != last) {
            EXPECT_TRUE(inView(box(last).toStage().map(collapsedCard))) << name;
        }
    }
}

TEST_F(GameStripTest, ABoxIsFoundAsThePlayerLeftItHoweverFarTheStripHasGone) {
    listGames(sampleGames(10));
    open();
    for (const int index : {2, 7}) {
        // Puts the box where the first one rests: for box 7, 830 - 4830 = -4000. Folding sends the
        // strip home from there, so the way has to be gone twice.
        scrollTo(home - pitch * index);
        tapFoldLabel(index);
        ASSERT_TRUE(expanded(index));
        tapFoldLabel(index);
        EXPECT_EQ(stripY(), home);
        scrollTo(home - pitch * index);
        EXPECT_FALSE(expanded(index)) << index;
        EXPECT_NE(shownLabel(index, "gameBoxExpandTextField"), nullptr) << index;
        scrollTo(home);
    }

    tapFoldLabel(0);
    scrollUp();
    ASSERT_EQ(box(0).children().size(), 0);  // its card is let go
    scrollTo(home);
    // The box remembers that it is expanded although its card was dropped, and the rebuilt card
    // must show the collapse label from the start.
    EXPECT_TRUE(expanded(0));
    EXPECT_NE(shownLabel(0, "gameBoxCollapse2TextField"), nullptr);
    EXPECT_EQ(shownLabel(0, "gameBoxExpandTextField"), nullptr);
}

// A thousand achievements take a card some 73,800 units high.
TEST_F(GameStripTest, ATallCardIsDrawnAllTheWayDown) {
    constexpr double shapeSize = 73'581;
    constexpr double bodyHeight = shapeSize + 260;
    listGames({{1, sampleGame({{"shapeSize", "73581"}})}});
    open();
    Picture shot = device.shot();
    const auto colorAt = [&](Point inBox) {
        // Goes from the box to the stage and from there to the picture, whose size may differ from
        // the stage's. The mask drops the alpha byte. The shot is held by reference, so a newly
        // taken one is read without further ado.
        const Point place = device.platform.stage.fitInto({1.0 * shot.width(), 1.0 * shot.height()})
                                .map(box(0).toStage().map(inBox));
        return shot.pixel(static_cast<int>(place.x), static_cast<int>(place.y)) & 0xFFFFFF;
    };
    EXPECT_EQ(colorAt({150, 400}) >> 16, 0xB1) << "where the body's gradient nears its end";

    tapFoldLabel(0);
    // The body begins 40 units down the box, so a depth of 3000 needs the strip at -2040 to bring
    // it to 1000. The last depth, 73,641, lies 200 above the body's end.
    for (const double depth : {3'000.0, 40'000.0, bodyHeight - 200}) {
        scrollTo(1000 - 40 - depth);  // to the middle of the screen
        shot = device.shot();
        EXPECT_EQ(colorAt({66 + 700, 40 + depth}), look::darkRed.rgb) << depth;
    }
    EXPECT_EQ(colorAt({66 + 717, 40 + bodyHeight - 3}), look::darkRed.rgb);
    EXPECT_NE(colorAt({66 + 3, 40 + bodyHeight - 3}), look::darkRed.rgb) << "a rounded corner";
}

TEST_F(GameStripTest, ASingleBoxCanBeRaisedOnlyWhenItIsExpanded) {
    open();
    // The furthest y equals the start, so a lone collapsed box does not rise at all.
    EXPECT_EQ(device.scroll(strip, -300), home);
    EXPECT_EQ(device.scroll(strip, 800), 1522);
    tapFoldLabel(0);
    // The first drag reaches -70; the second would reach -970 and is stopped at 912 - 1581 = -669.
    device.scroll(strip, -900);
    EXPECT_EQ(device.scroll(strip, -900), 912 - sampleFullHeight);
}

TEST_F(GameStripTest, LaysOutTheInventoryAndTheAchievementsUnderIt) {
    open();
    tapFoldLabel(0);
    device.scroll(strip, -400);  // until the last achievement is in view
    device.wait(0.1);
    std::vector<Point> pictures;
    std::map<std::string, Point> texts;
    for (const Node* part : device.node("gameBoxSprite").children()) {
        // Only the direct children are looked at. Inventory pictures stand 346 apart, four to a
        // row, and the fifth starts a row 196 lower. For texts, the place noted is that of the
        // child that holds them, not of the text inside it.
        if (dynamic_cast<const Bitmap*>(part)) pictures.push_back({part->x, part->y});
        for (const std::string& text : Visitor::textsIn(*part)) texts[text] = {part->x, part->y};
    }
    EXPECT_THAT(pictures, ElementsAre(Point{40, 712}, Point{386, 712}, Point{732, 712}, Point{1078, 712},
                                      Point{40, 908}));
    EXPECT_EQ(texts, (std::map<std::string, Point>{{"INVENTORY", {22, 629.5}},
                                                   {"ACHIEVEMENTS", {22, 1085.5}},
                                                   {"First", {30, 1175.5}},
                                                   {"Second", {715, 1175.5}},
                                                   {"Third", {30, 1319.5}},
                                                   {"collapse ¬", {18, 523.5}}}));
    EXPECT_EQ(device.node("gameBoxCollapseTextField").y, 1463.5);
}

TEST_F(GameStripTest, BuildsACardOnlyWhileItIsInViewAndWhatItFoldsAwayOnlyWhileItIsExpanded) {
    constexpr int games = 12;
    std::map<int, Form> records;
    for (int id = 1; id <= games; ++id) records[id] = sampleGame();
    listGames(records);
    open();
    // A box keeps its place in the strip without a card, so having children is what tells a built
    // one.
    const auto built = [&] {
        std::vector<int> found;
        for (int index = 0; index < games; ++index) {
            if (!box(index).children().empty()) found.push_back(index);
        }
        return found;
    };
    EXPECT_THAT(built(), ElementsAre(0, 1));  // a stage high, and a little more

    EXPECT_THAT(Visitor::textsIn(box(0)), testing::Not(testing::Contains("First")));
    tapFoldLabel(0);
    EXPECT_THAT(Visitor::textsIn(box(0)), testing::Contains("First"));
    tapFoldLabel(0);
    EXPECT_THAT(Visitor::textsIn(box(0)), testing::Not(testing::Contains("First")));

    for (int step = 0; step < 4; ++step) {
        device.scroll(strip, -690);
        device.wait(0.1);
    }
    ASSERT_EQ(stripY(), home - 4 * 690);
    // With the strip at -1930, box 2 begins at -550 and its card still reaches down to about 126,
    // while box 5 begins at 1520. Box 6, at 2210, is as far down as box 2 was at the start, and
    // neither is built.
    EXPECT_THAT(built(), ElementsAre(2, 3, 4, 5));
}

// Each box keeps its store link, here of 4 MB: forty of them are more than all the boxes together may hold.
// Boxes begin in the order of the list, six at a time, and none once the page is nearly full; those still
// downloading then may yet fit or not in any order, as their replies come, so one that is slow to come may
// be left out after later ones have fitted.
TEST_F(GameStripTest, BoxesBeyondWhatThePageMayHoldAreLeftOutAndTheFirstOnesKept) {
    constexpr int games = 40;
    std::map<int, Form> records;
    for (int id = 1; id <= games; ++id)
        records[id] = sampleGame({{"androidURL", std::string(4'000'000, 'u')}});
    listGames(records);
    open();
    const std::vector<double> shown = places();
    std::vector<int> begun;
    for (const Form& call : server.calls(protocol::script::gameBox))
        begun.push_back(std::stoi(call.text("gameID")));
    // Sorted because downloads overlap; comparing with 1, 2, 3 and so on then shows that no game
    // was skipped before the page filled.
    std::ranges::sort(begun);
    std::vector<int> first(begun.size());
    std::iota(first.begin(), first.end(), 1);
    EXPECT_EQ(begun, first) << "the first of the list begin";
    ASSERT_LT(begun.size(), games);
    EXPECT_THAT(std::vector(shown.begin() + std::ssize(begun), shown.end()), testing::Each(-1));
    const auto kept = std::ranges::count_if(shown, [](double place) { return place != -1; });
    // Twenty links of four million characters make 80 million, which the page must be able to
    // hold.
    EXPECT_GE(kept, 20);
    EXPECT_LE(std::ssize(begun) - kept, 6) << "only those downloading when the page filled are left out";
}

TEST_F(GameStripTest, AGameNeverActivatedIsDimmedAndStillExpands) {
    // The experience is compared as text: "0" dims the card and brings the offer, "00" does
    // neither.
    listGames({{2, sampleGame({{"gameXP", "0"}})}, {3, sampleGame({{"gameXP", "00"}})}});
    open();
    EXPECT_THAT(Visitor::textsIn(box(0)), IsSupersetOf({"ACTIVATE TO EARN 50", "Best: 12 m\nCoins: 34"}));
    EXPECT_THAT(Visitor::textsIn(box(1)), testing::Not(testing::Contains("ACTIVATE TO EARN 50")));
    // Both boxes hold nodes of this name, and the lookup gives the first, which belongs to box 0.
    EXPECT_EQ(device.node("gameBoxSprite").alpha, 0.25);
    EXPECT_EQ(device.node("gameBoxPlaySprite").alpha, 1);
    const Node& offerWithCoin = *device.findText("ACTIVATE TO EARN 50")->parent();
    EXPECT_FALSE(offerWithCoin.overlaps(*device.findText("GAME STATS")->parent()));
    tapFoldLabel(0);
    EXPECT_EQ(box(1).y, sampleFullHeight + 10);
}

TEST_F(GameStripTest, PlayOpensAnotherGamesStoreIfItIsAWebAddressAndReturnsToThisGame) {
    // The stamp "1" puts game 1 last, so the strip is raised by one pitch to reach game 3 and by
    // another to reach game 1. Playing that one closes the arcade instead of opening a store.
    listGames({{1, sampleGame({{"timeStamp", "1"}})},
               {2, sampleGame()},
               {3, sampleGame({{"androidURL", "file:///x"}})}});
    open();
    device.tap(box(1).toStage().map(Point{100, 266}));  // the second press only restarts the shrink
    tapPlay(1);
    device.scroll(strip, -690);
    tapPlay(2);
    EXPECT_THAT(device.opened, ElementsAre("https://android.example/phone"));

    device.scroll(strip, -690);
    tapPlay(0);
    EXPECT_FALSE(device.arcadeOpen());
}

TEST_F(GameStripTest, ABoxThatCannotBeCompletedIsLeftOut) {
    listGames({{1, {{"result", "Unknown game"}}},
               {2, sampleGame()},
               {3, sampleGame()},
               {4, sampleGame()},
               {5, sampleGame({{"highlightedAchievements", "0"}})},
               {6, sampleGame()}});
    // These replies must follow listGames, which sets good files for each game. Every box but the
    // last fails in its own way, and game 6 then stands at 0, since boxes left out take no room.
    server.on(fileAt("Games/2/gameIcon.png"), {.status = 404});
    server.on(fileAt("Games/3/inventorySpriteSheet.xml"), {"<sheet"});
    server.on(fileAt("Games/4/inventorySpriteSheet.xml"),
              {R"(<sheet><sprite w="99999" h="99999"/></sheet>)"});
    open();
    EXPECT_THAT(places(), ElementsAre(-1, -1, -1, -1, -1, 0));
}

TEST_F(GameStripTest, ThePageWaitsTwentySecondsForASilentBox) {
    // The empty record makes the fixture hold the reply, so box 0 never hears from the server.
    listGames({{1, {}}, {2, sampleGame()}});
    openUntil([&] {
        return device.has(strip + std::string("1")) && dynamic_cast<const GameBox&>(box(1)).complete();
    });
    // With the 1.6 s in openUntil and the 0.4 s in press, 19 s have gone by and nothing shows yet.
    // The 1.1 s further down carry the page past twenty.
    device.wait(17);
    device.press("mainPageEditProfileTextSprite");
    EXPECT_FALSE(device.shows("done editing"));
    EXPECT_THAT(places(), ElementsAre(-1, -1));

    device.wait(1.1);
    EXPECT_THAT(places(), ElementsAre(-1, 0));
    device.press("mainPageEditProfileTextSprite");
    EXPECT_TRUE(device.shows("done editing"));
}

TEST_F(GameStripTest, ThePageBecomesReadyWithNoGames) {
    listGames({});
    open();
    EXPECT_THAT(places(), IsEmpty());
    device.press("mainPageEditProfileTextSprite");
    EXPECT_TRUE(device.shows("done editing"));
}

TEST_F(GameStripTest, TheBoxesDoWithoutACoinThatIsMissingOrLate) {
    server.on(fileAt("General/XPcoin.png"), {.status = 404});
    open();
    EXPECT_THAT(places(), ElementsAre(0));

    device.closeArcade();
    server.on(fileAt("General/XPcoin.png"), {.held = true});
    device.openArcade();
    device.receiveUntil([&] { return device.has("mainPage"); });
    // The coin's reply stays held, so the boxes can appear only because the page stops waiting for
    // it.
    device.wait(20);
    device.receive();
    EXPECT_THAT(places(), ElementsAre(0));
}

}  // namespace
}  // namespace brambleroo
