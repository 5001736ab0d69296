/*
 * Tests the shop's top row: the switches for music and effects, and the exit button. Each switch
 * changes its picture, its channel's volume and its flag in the game state together.
 */
#include "shop/shop_fixture.h"

namespace brambleroo {
namespace {

using testing::ElementsAre;
using ShopTopRowTest = ShopTest;

TEST_F(ShopTopRowTest, MusicPlaysOnUnheardAndItsSwitchWaitsForTheNextSave) {
    enter();
    driver.tap("omMusicButton");
    EXPECT_TRUE(wears("omMusicButton", "mnMusicOff") && wears("omSoundFXButton", "mnSoundOn"));
    EXPECT_TRUE(root.sound.menuMusicChannel.playing());
    // The music is muted, not stopped, so it is heard again as soon as it is switched on.
    EXPECT_EQ(root.sound.menuMusicChannel.volume(), 0);
    EXPECT_FALSE(state.mBool);
    leave();
    // Neither the switch nor leaving saves; the next visit finds the flag in the state in memory.
    EXPECT_EQ(root.saveCount(), 0);

    enter();
    EXPECT_TRUE(wears("omMusicButton", "mnMusicOff"));
    driver.tap("omMusicButton");
    EXPECT_TRUE(wears("omMusicButton", "mnMusicOn"));
    EXPECT_EQ(root.sound.menuMusicChannel.volume(), 1);
}

TEST_F(ShopTopRowTest, TheEffectsSwitchGovernsItsOwnClick) {
    enter();
    for (const bool on : {false, true}) {
        driver.tap("omSoundFXButton");
        EXPECT_THAT(heard(), ElementsAre("ButtonClick"));
        // The click is reported as started both times, so only the volume tells whether it can be
        // heard: the press that switches effects off is already silent.
        EXPECT_EQ(root.sound.sfxChannel.volume(), on ? 1 : 0);
        EXPECT_EQ(state.sBool, on);
        EXPECT_TRUE(wears("omSoundFXButton", on ? "mnSoundOn" : "mnSoundOff"));
    }
}

TEST_F(ShopTopRowTest, AfterDoneNothingAnswers) {
    enter();
    openColumn("Red");
    heard();
    driver.tap("omExitButton");
    for (int frame = 0; frame < 10; ++frame, driver.frames(1)) {
        for (const char* name : {"omExitButton", "omMusicButton", "omBlueChoose", "omRedGraphic1"})
            driver.tap(name);
    }
    driver.settle();
    // Of all these presses only the first on the exit clicks, and the menu is entered just once
    // more.
    EXPECT_THAT(heard(), ElementsAre("ButtonClick"));
    EXPECT_THAT(screenLog, ElementsAre("+menus", "-menus", "+menus"));
}

}  // namespace
}  // namespace brambleroo
