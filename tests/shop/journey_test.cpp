/*
 * Plays the whole game as a player would: earn coins in a run, buy an animal with them, see it in
 * the menu and in a run, then start the program again. Shopper wraps the driver with presses that
 * wait for the game to come to rest. Two Shoppers in turn use one data folder, so the second knows
 * only what the first has saved.
 */
#include <gmock/gmock.h>

#include "game/menus_visit.h"
#include "playtest/bot.h"
#include "support/game_setup.h"
#include "support/temp_folder.h"

namespace brambleroo {
namespace {

// The first column's third variant, which the test buys through omRedGraphic3.
constexpr AnimalVariant kangaroo{0, 3};
constexpr int kangarooPrice = 6000;

// The whole game, from one start of the program to its end.
class Shopper : public Driver {
public:
    explicit Shopper(const TempFolder& data) : Driver(gameSetup(data.path())) { settle(); }

    GameState& state() { return app.root.state; }
    std::string balance() const { return findControl("omCoinTextBox")->shownText(); }

    // And lets whatever it starts come to rest.
    void press(std::string_view name) {
        // Settles, then lets one more second pass, so the next press meets a screen at rest.
        tap(name);
        settle();
        frames(frameRate);
    }

    // Plays the first stage well, then lets the animal run into something.
    void earnCoins() {
        press("menuRun");
        ASSERT_TRUE(Bot(*this).playUntil(2));
        while (!findControl("exitButton")) frames(frameRate);
        press("exitButton");
    }

    void expectInMenuAndRun(AnimalVariant jumper) {
        // The menu must be showing, since visit() is dereferenced.
        const Vx_animSprite& character = app.menus.visit()->gameplay.puppet.gameplayCharacter;
        const AnimSourcePtr runLoop = app.root.vx.animSprite(jumper.runLoop());
        // If the run loop were missing, a null pointer could match a character without an
        // animation and count as shown.
        ASSERT_TRUE(runLoop);
        int shownFrames = 0;
        for (int frame = 0; frame < 12 * frameRate; ++frame, frames(1))
            shownFrames += character.animSource() == runLoop;
        // The parade shows other animals too, so more than one second out of the twelve is enough.
        EXPECT_GT(shownFrames, frameRate) << "in one round of the menu's parade";

        press("menuRun");
        frames(2 * frameRate);
        EXPECT_EQ(character.animSource(), runLoop);
        std::string voice;
        // Keeps only the latest sound, so the animal's call has to be the last one that the jump
        // starts.
        const Handle listener =
            app.root.sound.started.connect([&](std::string_view sound) { voice = sound; });
        tap("jumpButton");
        EXPECT_THAT(voice, testing::AnyOf(jumper.voice(0), jumper.voice(1), jumper.voice(2)));
        // Holds only with the effects switched on, which callers must see to first.
        EXPECT_EQ(app.root.sound.sfxChannel.volume(), 1);
    }
};

TEST(ShopJourneyTest, AnAnimalBoughtWithARunsCoinsRunsAndCallsAlsoAfterARestart) {
    const TempFolder data;
    {
        Shopper shopper(data);
        shopper.earnCoins();
        const int earned = shopper.state().playerCoins;
        EXPECT_GT(earned, 0);
        shopper.press("menuOptions");
        EXPECT_EQ(shopper.balance(), std::to_string(earned) + "$");

        shopper.state().playerCoins = kangarooPrice - 1;  // in place of many more runs
        // With 5999 coins the press on the tile brings up the sign, which has to be closed again
        // before the shop answers.
        for (const char* name : {"omRedChoose", "omRedGraphic3", "buyCoinsExitButton"}) shopper.press(name);
        EXPECT_EQ(shopper.state().currentSelection, defaultSelection);

        shopper.state().playerCoins = kangarooPrice;
        // Both switches go off before the purchase, so its save stores them as off.
        for (const char* name : {"omMusicButton", "omSoundFXButton", "omRedGraphic3"}) shopper.press(name);
        EXPECT_EQ(shopper.balance(), "0$");
        // The two changes of animal save again with effects still off. The second press of the
        // effects switch comes after them and stays unsaved, as the restart below confirms.
        for (const char* name : {"omRedGraphic1", "omRedGraphic3", "omSoundFXButton", "omExitButton"})
            shopper.press(name);
        shopper.expectInMenuAndRun(kangaroo);
    }
    Shopper shopper(data);
    EXPECT_EQ(shopper.state().playerCoins, 0);
    EXPECT_EQ(shopper.app.root.sound.menuMusicChannel.volume(), 0);
    EXPECT_FALSE(shopper.state().sBool) << "no save followed the switch's second press";
    // Effects came back switched off, so they are switched on again for the call to be audible.
    for (const char* name : {"menuOptions", "omSoundFXButton", "omExitButton"}) shopper.press(name);
    shopper.expectInMenuAndRun(kangaroo);
}

}  // namespace
}  // namespace brambleroo
