/*
 * Checks music and effects through the handles that Sound reports as started, and through the
 * volumes of its channels. Time passes only through rig.frames(), so a thousand sections of music
 * are just a count of frames.
 */
#include <set>

#include "shell/shell_fixture.h"

namespace brambleroo {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::StartsWith;

TEST(Music, TheMenuLoopsWithItsTimingTrackUntilItIsStopped) {
    ShellRig rig;
    rig.frames(45 * frameRate);
    rig.root.sound.stopMenuMusic();
    // The first 45 seconds bring one restart of both tracks; a restart after the stop would
    // lengthen the list.
    rig.frames(45 * frameRate);
    EXPECT_THAT(rig.sounds, ElementsAre("MenuDummyTrack", "MenuMusic"));
}

TEST(Music, TheRunOpensWithAChimeThenWalksFromSectionToSection) {
    ShellRig rig;
    rig.root.sound.stopMenuMusic();
    rig.root.sound.playInitalSoundOnChannel();
    EXPECT_THAT(std::exchange(rig.sounds, {}),
                ElementsAre("InitialTimingTrack", "InitialTrack", StartsWith("InitialChime")));

    constexpr int segmentFrames = 225;
    rig.frames(1000 * segmentFrames);
    // Without the timing tracks one handle is left for each section of 225 frames, hence the 1000
    // below.
    std::erase(rig.sounds, "DummyTimingTrack");
    ASSERT_EQ(rig.sounds.size(), 1000U);
    EXPECT_THAT(rig.sounds.front()[5], AnyOf('1', '7'));
    // The sixth character of a handle has to match the last character of the handle before it.
    for (std::size_t next = 1; next < rig.sounds.size(); ++next)
        ASSERT_EQ(rig.sounds[next][5], rig.sounds[next - 1].back());
    EXPECT_EQ(std::set(rig.sounds.begin(), rig.sounds.end()).size(), 32U);
}

TEST(Effects, OverlapAndOnlyTheNewestIsWithinReach) {
    ShellRig rig;
    Sound& sound = rig.root.sound;
    sound.playEffect("GameOver");
    // A copy, because the next effect puts another channel into sfxChannel, and deactivate() stops
    // only that one.
    const Channel older = sound.sfxChannel;
    sound.playEffect("ButtonClick");
    sound.playEffect("CustomizePopOut");  // only the shop loads it
    sound.deactivate();
    EXPECT_TRUE(older.playing());
    EXPECT_FALSE(sound.sfxChannel.playing());
    EXPECT_THAT(rig.sounds, ElementsAre("GameOver", "ButtonClick"));
}

TEST(Switches, TheBackgroundMutesAndComingBackRestoresWhatIsSwitchedOn) {
    ShellRig rig;
    Sound& sound = rig.root.sound;
    sound.sfxBool = false;
    sound.playEffect("GameOver");
    const auto volumes = [&] {
        return std::pair(sound.menuMusicChannel.volume(), sound.sfxChannel.volume());
    };
    EXPECT_EQ(volumes(), std::pair(1.0, 0.0));
    EXPECT_FALSE(rig.state.sBool);

    rig.platform.deactivated.emit();
    EXPECT_EQ(volumes(), std::pair(0.0, 0.0));
    rig.platform.activated.emit();
    // Effects were switched off beforehand, so coming back restores the music alone.
    EXPECT_EQ(volumes(), std::pair(1.0, 0.0));
}

}  // namespace
}  // namespace brambleroo
