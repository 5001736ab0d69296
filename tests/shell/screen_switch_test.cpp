#include "shell/shell_fixture.h"

namespace brambleroo {
namespace {

using testing::ElementsAre;

TEST(StartUp, SetsTheArcadeUpAndEndsInTheMenuWithItsMusicAndNoSave) {
    ShellRig rig;
    EXPECT_THAT(rig.arcade.options, testing::FieldsAre("android", "landscape", "mobile", 20, 0, 5, false, 0));
    EXPECT_EQ(rig.arcade.awardsAskedFor, "1");
    EXPECT_THAT(rig.screenLog, ElementsAre("+menus"));
    EXPECT_TRUE(rig.root.sound.menuMusicChannel.playing());
    EXPECT_EQ(rig.root.saveCount(), 0);
}

TEST(ScreenSwitch, CoversThenLeavesThenEntersThenFades) {
    ShellRig rig;
    LoadingScreen& cover = rig.root.loadingScreen;
    cover.activate(LoadState::menus, LoadState::optionsmenu);
    rig.frames(10);
    cover.activate(LoadState::menus, LoadState::tempstate);  // ignored
    EXPECT_THAT(rig.screenLog, ElementsAre("+menus"));

    // After ten frames the menu is still active; the eleventh finds the cover opaque and the menu
    // told to leave, so the player never sees it go.
    rig.frames(1);
    EXPECT_EQ(cover.alpha, 1);
    EXPECT_THAT(rig.screenLog, ElementsAre("+menus", "-menus"));

    rig.frames(15);
    EXPECT_THAT(rig.screenLog, ElementsAre("+menus", "-menus", "+shop"));
    EXPECT_NEAR(cover.children().back()->x, -952 - 341.33, 70);  // the bar, still easing in

    rig.frames(1);
    EXPECT_FALSE(cover.switching());
    EXPECT_TRUE(cover.children().empty());
    EXPECT_EQ(rig.root.vx.numProcesses(), 0U);
}

TEST(ScreenSwitch, AResetFollowsARunningSwitchAndLeavesWhicheverScreenIsUp) {
    ShellRig rig;
    rig.state.currentSelection = {2, 2, 2, 2};
    rig.root.loadingScreen.activate(LoadState::menus, LoadState::optionsmenu);
    rig.root.resetGameState();
    rig.frames(120);
    // The reset lands in the middle of a switch, yet the shop is still entered and then left: the
    // running switch finishes before the reset's own begins.
    EXPECT_THAT(rig.screenLog, ElementsAre("+menus", "-menus", "+shop", "-shop", "+menus"));
    EXPECT_EQ(rig.state.currentSelection, defaultSelection);
    EXPECT_EQ(rig.platform.stores.open("savedData").get<std::vector<int>>("currentSelection"),
              std::vector(4, 1));
    EXPECT_THAT(rig.sounds, testing::IsEmpty()) << "the menu's music just plays on";
}

TEST(ScreenSwitch, ASecondResetAtAnyMomentOfTheBounceStillEndsInTheMenuWithItsMusic) {
    ShellRig rig;
    // One rig serves all 27 rounds, so anything a round leaves behind would disturb the next.
    for (int delay = 0; delay < 80; delay += 3) {
        SCOPED_TRACE(delay);
        // Puts the run's music on, so that "MenuMusic" can be the last sound only if the resets
        // started it again.
        rig.root.sound.stopMenuMusic();
        rig.root.sound.playInitalSoundOnChannel();
        rig.root.resetGameState();
        rig.frames(delay);
        rig.root.resetGameState();
        rig.frames(150);
        ASSERT_EQ(rig.root.loadingScreen.currentState(), LoadState::menus);
        ASSERT_EQ(rig.root.vx.numProcesses(), 0U);
        ASSERT_EQ(rig.sounds.back(), "MenuMusic");
    }
}

}  // namespace
}  // namespace brambleroo
