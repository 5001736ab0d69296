/*
 * Tests the four columns of the shop: the chain in which one folds and the next unfolds, the
 * moments when presses count, and what is left after leaving. A chain lasts chainFrames, and
 * openColumn() waits exactly that long, so a test that wants to catch one midway taps the button
 * itself. Whether a column is open is read from the first of its tiles.
 */
#include <map>

#include "shop/shop_fixture.h"
#include "support/painted_pixels.h"

namespace brambleroo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ShopColumnsTest : public ShopTest {
protected:
    using Score = std::map<int, Names>;

    // The sounds of the second that follows a press, by frame.
    Score soundsAfterPressing(const std::string& button) {
        Score score;
        driver.tap(button);
        for (int frame = 0; frame < frameRate; ++frame, driver.frames(1)) {
            // Frame 0 holds what the press itself started, before time moves. Silent frames get no
            // entry, so a press without effect gives an empty score.
            if (!sounds.empty()) score[frame] = heard();
        }
        return score;
    }

    Names openColumns() const {
        Names open;
        for (const std::string colour : {"Red", "Blue", "Green", "Purple"}) {
            if (shows("om" + colour + "Graphic1")) open.push_back(colour);
        }
        return open;
    }
};

TEST_F(ShopColumnsTest, TheChainSoundsEachStepOnTime) {
    enter();
    EXPECT_EQ(soundsAfterPressing("omRedChoose"),
              (Score{{0, {"ButtonChange", "CustomizePopOut"}}, {8, {"CustomizePrice"}}}));
    // Pressing the column that is already open does nothing.
    EXPECT_EQ(soundsAfterPressing("omRedChoose"), Score{});
    // With a column open, its tags go back at once and its tiles follow at frame 6, while the new
    // column's tags come out at frame 8.
    EXPECT_EQ(soundsAfterPressing("omBlueChoose"),
              (Score{{0, {"ButtonChange", "CustomizePopOut", "CustomizePriceReturn"}},
                     {6, {"CustomizeReturn"}},
                     {8, {"CustomizePrice"}}}));
    EXPECT_THAT(openColumns(), ElementsAre("Blue"));
}

TEST_F(ShopColumnsTest, TheButtonsAnswerAgainOnceTheTagsAreOut) {
    enter();
    openColumn("Red");
    driver.tap("omBlueChoose");
    // One frame short of the 14 of a chain, so the press on Green falls on buttons that are still
    // shut; the next frame opens them.
    driver.frames(chainFrames - 1);
    heard();
    driver.tap("omGreenChoose");
    EXPECT_THAT(heard(), IsEmpty());

    driver.frames(1);
    EXPECT_THAT(openColumns(), ElementsAre("Blue"));
    openColumn("Red");
    EXPECT_THAT(openColumns(), ElementsAre("Red"));
    EXPECT_EQ(control("omRedGraphic1").stageBounds().y, 445 - 21);
}

TEST_F(ShopColumnsTest, AFoldedColumnTakesNoPresses) {
    // Just the price of the second red variant, so a press that got through would empty the purse.
    state.playerCoins = 9000;
    enter();
    openColumn("Red");
    // Taken while the column is open, since control() throws for a tile that no longer shows.
    const Point tile = control("omRedGraphic2").stageBounds().center();
    openColumn("Purple");
    heard();
    driver.tap(tile);
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_EQ(state.playerCoins, 9000);
}

TEST_F(ShopColumnsTest, TheLastColumnsTagsReachLeftAndStillReadForwards) {
    state.characterCosts[3][1] = 0;
    enter();
    openColumn("Purple");
    EXPECT_THAT(tags("Purple"), ElementsAre("Active*", "Owned*", "$3000", "$9000"));
    for (const char* name : {"omPurpleGraphic1Active", "omPurpleGraphic2Owned", "omPurple3PriceBoxText"}) {
        // A negative horizontal scale would mirror the text, the risk in a tag that unfolds to the
        // left.
        EXPECT_GT(control(name).toStage().a, 0) << name;
    }
    EXPECT_NEAR(control("omPurpleGraphic2Owned").stageBounds().right(), 1574 + 8, 0.01);
    EXPECT_NEAR(control("omPurple3PriceBoxText").toStage().tx, 1574 + 8 - 198, 0.01);
}

TEST_F(ShopColumnsTest, EveryVisitStartsClosedWithTheHint) {
    enter();
    openColumn("Green");
    EXPECT_FALSE(shows("omPickText") || shows("omArrow1") || shows("omArrow4"));
    leave();

    enter();
    EXPECT_TRUE(shows("omPickText") && shows("omArrow1") && shows("omArrow4"));
    EXPECT_FALSE(shows("buyCoinsSign") || shows("buyCoinsDimmer"));
    EXPECT_THAT(openColumns(), IsEmpty());
    openColumn("Green");
    EXPECT_THAT(openColumns(), ElementsAre("Green"));
}

TEST_F(ShopColumnsTest, LeavingInTheMiddleOfAChainLeavesNothingBehind) {
    // Nodes alive, running processes and running animations, counted before the visit and compared
    // once everything has come to rest.
    const auto census = [&] {
        return std::tuple(Node::liveCount(), root.vx.numProcesses(), driver.platform.timeline.runningCount());
    };
    const auto before = census();
    enter();
    openColumn("Red");
    driver.tap("omBlueChoose");
    driver.tap("omExitButton");
    while (root.loadingScreen.currentState() == LoadState::optionsmenu) driver.frames(1);
    // Checked on the frame the shop is left. The full census has to wait, as the loading screen is
    // still at work here.
    EXPECT_FALSE(root.sound.sfxChannel.playing());
    EXPECT_EQ(driver.platform.timeline.runningCount(), std::get<2>(before));

    heard();
    driver.settle();
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_EQ(census(), before);
}

TEST_F(ShopColumnsTest, TheColumnButtonsLeaveEveryAnimalOfTheOpenColumnWhole) {
    enter();
    for (const std::string colour : {"Red", "Blue", "Green", "Purple"}) {
        openColumn(colour);
        Node& button = nodeNamed(driver.platform.stage, "om" + colour + "Choose");
        // Taken while the button shows; it is then hidden for each animal, so that it cannot cover
        // the very pixels being looked for.
        const PixelSet buttonPaints = paintedBy(driver, button);
        for (int variant = 1; variant <= variantCount; ++variant) {
            button.visible = false;
            const PixelSet animal = paintedBy(
                driver,
                nodeNamed(driver.platform.stage, "om" + colour + "Graphic" + std::to_string(variant)));
            button.visible = true;
            // An animal that painted nothing would pass the overlap check for no reason.
            EXPECT_GT(animal.count(), 0);
            EXPECT_EQ(sharedBy(animal, buttonPaints), 0) << colour << " " << variant;
        }
    }
}
}  // namespace
}  // namespace brambleroo
