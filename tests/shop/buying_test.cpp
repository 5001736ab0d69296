#include <limits>

#include "shop/shop_fixture.h"

namespace brambleroo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ShopBuyingTest : public ShopTest {
protected:
    // Runs the stored callback on the root, as an answer from the arcade would; at() throws if no
    // such spend was made.
    void succeed(std::size_t spend) { std::invoke(arcade.spends.at(spend).success, root); }
    void refuse(std::size_t spend) { std::invoke(arcade.spends.at(spend).failure, root); }
    bool earned(Achievement achievement) const { return root.gameCenterObject.earned(achievement); }
};

TEST_F(ShopBuyingTest, ExactlyThePriceBuysEquipsAndSaves) {
    // Equal to the price of the third green variant, so the comparison must let an exact match
    // through and leave 0.
    state.playerCoins = 12000;
    enter();
    openColumn("Green");
    EXPECT_EQ(balance(), "12000$");
    EXPECT_THAT(tags("Green"), ElementsAre("Active*", "$3000", "$12000", "$20000"));

    heard();
    driver.tap("omGreenGraphic3");
    EXPECT_THAT(heard(), ElementsAre("ButtonClick"));
    EXPECT_EQ(balance(), "0$");
    EXPECT_THAT(tags("Green"), ElementsAre("Owned*", "$3000", "Active*", "$20000"));
    EXPECT_TRUE(wears("omGreenChooseGraphic", "omIconFly3"));
    // The third entry belongs to Green and now holds variant 3; the other columns keep variant 1.
    EXPECT_THAT(state.currentSelection, ElementsAre(1, 1, 3, 1));
    ASSERT_EQ(arcade.synced.size(), 1u);
    EXPECT_EQ(arcade.synced[0][protocol::slot::playerCoins], "0");
    EXPECT_TRUE(earned(Achievement::A009));
}

TEST_F(ShopBuyingTest, OneCoinShortBringsTheSignAndBuysNothing) {
    state.playerCoins = 7499;
    enter();
    openColumn("Blue");
    heard();
    driver.tap("omBlueGraphic2");
    // A press that cannot be paid for clicks twice, where a purchase clicks once.
    EXPECT_THAT(heard(), ElementsAre("ButtonClick", "ButtonClick"));
    driver.frames(2);
    EXPECT_LT(control("omBuyCurrency").scaleX, 1);
    driver.frames(13);
    EXPECT_EQ(control("buyCoinsSign").y, 0);
    EXPECT_EQ(state.playerCoins, 7499);
    EXPECT_EQ(state.characterCosts, protocol::defaultCharacterCosts);
    EXPECT_EQ(state.currentSelection, defaultSelection);
    EXPECT_EQ(root.saveCount(), 0);
}

TEST_F(ShopBuyingTest, AnOwnedVariantIsEquippedForNothing) {
    // A cost of 0 is what marks a variant as owned.
    state.characterCosts[0][1] = 0;
    state.currentSelection[0] = 2;
    state.playerCoins = 5;
    enter();
    EXPECT_TRUE(wears("omRedChooseGraphic", "omIconJump2"));
    openColumn("Red");
    // The second press finds the variant already active: tags and balance stay the same, but it
    // saves again.
    for (int press = 1; press <= 2; ++press) {
        driver.tap("omRedGraphic1");
        EXPECT_THAT(tags("Red"), ElementsAre("Active*", "Owned*", "$6000", "$10000"));
        EXPECT_EQ(balance(), "5$");
        EXPECT_EQ(root.saveCount(), press);
    }
}

TEST_F(ShopBuyingTest, TheSignShutsOutTheShopUntilItsExitIsPressed) {
    enter();
    openColumn("Red");
    openSign();
    heard();
    for (const char* name : {"omExitButton", "omSoundFXButton", "omPurpleChoose", "omRedGraphic1"})
        driver.tap(name);
    EXPECT_THAT(heard(), IsEmpty());

    driver.tap("buyCoinsExitButton");
    // The tile answers straight after the exit press, before the sign has had its half second to
    // disappear.
    driver.tap("omRedGraphic1");
    EXPECT_EQ(root.saveCount(), 1);
    driver.frames(frameRate / 2);
    EXPECT_FALSE(shows("buyCoinsSign"));
}

TEST_F(ShopBuyingTest, EachSpendThatSucceedsCreditsItsBundle) {
    state.playerCoins = 19999;
    enter();
    openSign();
    // The second bundle is asked for twice, so that one spend can be refused and the other
    // succeed.
    for (const char* name : {"omCoinXPButton1", "omCoinXPButton2", "omCoinXPButton2"}) driver.tap(name);
    ASSERT_EQ(arcade.spends.size(), 3u);
    EXPECT_EQ(arcade.spends[0].points, "1000");
    EXPECT_EQ(arcade.spends[1].points, "2000");

    heard();
    succeed(0);
    // 19999 and the first bundle's 30000 make 49999. The refusal adds nothing, and the second
    // bundle's 80000 then makes 129999.
    EXPECT_EQ(balance(), "49999$");
    EXPECT_TRUE(earned(Achievement::A017) && !earned(Achievement::A018));
    refuse(1);
    EXPECT_EQ(balance(), "49999$");
    succeed(2);
    EXPECT_EQ(balance(), "129999$");
    EXPECT_TRUE(earned(Achievement::A018));
    // The refusal is heard like the two successes, but only the successes save.
    EXPECT_THAT(heard(), ElementsAre("CustomizePopOut", "CustomizePopOut", "CustomizePopOut"));
    EXPECT_EQ(root.saveCount(), 2);
}

TEST_F(ShopBuyingTest, ASpendThatEndsAfterLeavingIsCreditedInSilence) {
    enter();
    openSign();
    driver.tap("omCoinXPButton1");
    driver.tap("omCoinXPButton2");
    driver.tap("buyCoinsExitButton");
    leave();

    heard();
    succeed(0);
    refuse(1);
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_EQ(root.saveCount(), 1);
    enter();
    // The coins went into the game state while the shop was closed, and the next visit shows them.
    EXPECT_EQ(balance(), "30000$");
}

TEST_F(ShopBuyingTest, AFullPurseNeitherWrapsAroundNorCoversAButton) {
    // Adding 80000 here would overflow an int; the purse stops at 2147483647 instead, ten digits
    // that the text box must fit beside the button.
    state.playerCoins = std::numeric_limits<int>::max() - 1;
    enter();
    root.buyWith2000PibbitPoints();
    EXPECT_EQ(balance(), "2147483647$");
    EXPECT_FALSE(control("omCoinTextBox").overlaps(control("omBuyCurrency")));
}

TEST_F(ShopBuyingTest, ProgressFromTheArcadeShowsAtOnce) {
    enter();
    openColumn("Red");
    GameState elsewhere;
    elsewhere.userID = "7";
    elsewhere.playerCoins = 321;
    elsewhere.characterCosts[0][3] = 0;
    root.handleGameStateChanges(protocol::buildRecord(elsewhere.progress(), 0));
    // No frame passes between the record and these checks, so the open shop has to redraw itself
    // within the call.
    EXPECT_EQ(balance(), "321$");
    EXPECT_THAT(tags("Red"), ElementsAre("Active*", "$9000", "$6000", "Owned*"));

    root.resetGameState();
    EXPECT_EQ(balance(), "0$");
    EXPECT_THAT(tags("Red"), ElementsAre("Active*", "$9000", "$6000", "$10000"));
    // The reset also leads back to the menu, but only after the tags above have changed.
    driver.settle();
    EXPECT_FALSE(shows("omContainer"));
}

}  // namespace
}  // namespace brambleroo
