/*
 * Plays the main menu as a player sees it, by pressing controls by name, letting frames pass and
 * reading the clips, texts and state that result. Each test builds its own Game, since the
 * selection, the screen shape or the browser may differ, and those are given at construction.
 * Frame counts run on from where the call before stopped.
 */
#include <mutex>

#include "game/game_fixture.h"

namespace brambleroo {
namespace {

using testing::Contains;
using testing::UnorderedElementsAre;

TEST(MainMenu, TheShowcaseParadesTheEquippedVariantsInSilence) {
    Game game({3, 2, 4, 1});
    game.app.menus.activate();
    // After the activation, so that only sounds of the parade itself are left to be found.
    game.sounds.clear();
    const Vx_animSprite& sprite = game.gameplay().puppet.gameplayCharacter;
    const auto framesUntilShowing = [&](const char* handle) {
        return game.framesUntil([&] { return sprite.animSource() == game.root.vx.animSprite(handle); });
    };
    EXPECT_EQ(framesUntilShowing("gpTransformJumpIn3"), 61);
    framesUntilShowing("gpTransformSmashOut2");
    EXPECT_EQ(sprite.y, 475);
    // Smash, fly, dig and back to jump, each with the variant chosen for it above and at its own
    // height, and each within 80 frames of the one before.
    for (const auto& [runLoop, y] : {std::pair{"gpSmashSheet2", 520},
                                     {"gpFlySheet4", 455},
                                     {"gpDigSheet1", 611},
                                     {"gpJumpSheet3", 475}}) {
        EXPECT_LT(framesUntilShowing(runLoop), 80);
        EXPECT_EQ(sprite.y, y);
    }
    EXPECT_THAT(game.sounds, testing::IsEmpty());
}

TEST(MainMenu, TheLayersFadeInFromFarToNearToMiddle) {
    Game game;
    const World& world = game.gameplay().world;
    game.framesUntil([&] { return world.scenery.bg.alpha == 1; });
    EXPECT_EQ(world.fg.alpha, 0);
    // Counted from the frame in which the background was full, so the middle layer is full 75
    // frames after it.
    EXPECT_EQ(game.framesUntil([&] { return world.fg.alpha == 1; }), 45);
    EXPECT_EQ(world.scenery.mg.alpha, 0);
    EXPECT_EQ(game.framesUntil([&] { return world.scenery.mg.alpha == 1; }), 30);
}

TEST(MainMenu, ItsButtonsLeadOutOfTheGame) {
    std::vector<std::string> opened;
    std::mutex openedGuard;  // the launcher runs on workers, two at once here
    PlatformSetup setup = gameSetup();
    setup.browser = [&](const std::string& address) {
        const std::lock_guard lock(openedGuard);
        opened.push_back(address);
        return true;
    };
    Game game(defaultSelection, std::move(setup));
    game.tap("menuFacebook");
    game.tap("menuTwitter");
    game.frames(1);
    // The two workers may finish in either order.
    EXPECT_THAT(opened, UnorderedElementsAre(game.platform.settings.facebookPageAddress,
                                             game.platform.settings.twitterPageAddress));
    EXPECT_FALSE(game.findText("No browser could be opened"));

    game.tap("menuOptions");
    game.tap("menuRun");
    // The press on Run came while the switch to the options was under way and must not start a
    // run.
    EXPECT_TRUE(game.inMenu());
    game.settle();
    EXPECT_EQ(game.root.loadingScreen.currentState(), LoadState::optionsmenu);
}

TEST(MainMenu, ASocialButtonSaysForAMomentThatNoBrowserCouldBeOpened) {
    constexpr const char* notice = "No browser could be opened";
    for (const Size screen : {Size{1280, 720}, {1024, 768}}) {
        PlatformSetup setup = gameSetup();  // with no browser
        setup.screenShape = screen;
        Game game(defaultSelection, std::move(setup));
        for (const char* button : {"menuFacebook", "menuTwitter"}) {
            game.tap(button);
            game.frames(frameRate / 2);
            const Node* shown = game.findText(notice);
            ASSERT_TRUE(shown) << button;
            const Rect bounds = shown->stageBounds();
            const Rect screenArea = game.platform.stage.shownArea();
            // Two opposite corners inside mean that the whole notice is on the screen.
            EXPECT_TRUE(screenArea.contains({bounds.x, bounds.y}) &&
                        screenArea.contains({bounds.right(), bounds.bottom()}));
            for (const char* social : {"menuFacebook", "menuTwitter", "menuRate"})
                EXPECT_FALSE(bounds.overlaps(game.findControl(social)->stageBounds())) << social;
            game.frames(3 * frameRate);
            // It has to be gone before the next button is pressed, or the old notice would pass
            // for the new one.
            EXPECT_FALSE(game.findText(notice));
            EXPECT_TRUE(game.inMenu());
        }
    }
}

TEST(MainMenu, TheArcadeAndTheRatingPromptCoverIt) {
    for (const char* button : {"menuAchievements", "menuRate"}) {
        Game game;
        game.tap(button);
        game.frames(10);
        // Whatever the first button brought up must take this press, so no run begins. A new Game
        // for each button keeps one cover from standing in for the other.
        game.tap("menuRun");
        EXPECT_TRUE(game.inMenu()) << button;
    }
}

TEST(MainMenu, OnceFadingItLetsPressesThroughToTheRun) {
    Game game;
    game.tap("menuRun");
    game.frames(1);
    // One frame into the fade the options button no longer answers, while the animal button
    // beneath already does.
    game.tap("menuOptions");
    game.tap("smashButton");
    EXPECT_FALSE(game.root.loadingScreen.switching());
    EXPECT_EQ(game.animal(), Animal::smash);
}

TEST(MainMenu, ProgressFromTheArcadeRewritesTheHighScore) {
    Game game;
    game.root.handleGameStateChanges(protocol::buildRecord({.highScore = 4321}, 0));
    EXPECT_THAT(game.texts(), Contains("4321"));
}

}  // namespace
}  // namespace brambleroo
