/*
 * Plays sounds through channels, at volumes taken from the two switches. The music is a chain: a
 * timing track's completion calls a method that starts the next timing track together with the
 * next piece. The menu repeats itself through restartMainMusic(), while a run goes from its start
 * track to playTrack1Array() and then round through randomizeMusic(). inMenuLoop_ tells whether
 * the menu's chain is the one running.
 */
#include "shell/sound.h"

namespace brambleroo {
namespace {

constexpr double fullVolume = 1;
constexpr double muteVolume = 0;
constexpr int chimeCount = 4;

}  // namespace

Sound::Sound(Vandrix& vx, GameState& state) : vx_(vx), state_(state), random_(vx.platform.random.fork()) {}

void Sound::init() {
    musicBool = state_.mBool;
    sfxBool = state_.sBool;
    musicCheck();
    sfxCheck();
}

void Sound::musicCheck() {
    tempMusicSoundTransform_ = musicBool ? fullVolume : muteVolume;
    menuMusicChannel.setVolume(tempMusicSoundTransform_);
    state_.mBool = musicBool;
}

void Sound::sfxCheck() {
    tempSFXSoundTransform_ = sfxBool ? fullVolume : muteVolume;
    sfxChannel.setVolume(tempSFXSoundTransform_);
    state_.sBool = sfxBool;
}

void Sound::mute() {
    tempMusicSoundTransform_ = tempSFXSoundTransform_ = muteVolume;
    menuMusicChannel.setVolume(muteVolume);
    sfxChannel.setVolume(muteVolume);
}

void Sound::playSoundOnChannel(std::string_view codeName, ChannelName channelName, int repetition) {
    // Both switches are applied afresh, which also lifts an earlier mute(); the music starters
    // skip this and keep the muted volume.
    musicCheck();
    sfxCheck();
    if (channelName == ChannelName::menuMusicChannel) {
        start(menuMusicChannel, codeName, tempMusicSoundTransform_, repetition);
    } else {
        start(sfxChannel, codeName, tempSFXSoundTransform_, repetition);
    }
}

void Sound::playMenuMusic() {
    inMenuLoop_ = true;
    startTimingTrack("MenuDummyTrack", &Sound::restartMainMusic);
    start(menuMusicChannel, "MenuMusic", tempMusicSoundTransform_);
}

void Sound::stopMenuMusic() {
    inMenuLoop_ = false;
    dummyGameMusicChannel.stop();
    menuMusicChannel.stop();
}

void Sound::returnToMenuMusic() {
    // A menu tune that is already looping plays on without a restart.
    if (inMenuLoop_) return;
    // stopMainMusic() does not touch these two channels, so they are stopped here.
    initialChannel.stop();
    initialTrackChannel.stop();
    stopMainMusic();
    playMenuMusic();
}

void Sound::playInitalSoundOnChannel() {
    inMenuLoop_ = false;
    startTimingTrack("InitialTimingTrack", &Sound::playTrack1Array);
    start(initialTrackChannel, "InitialTrack", tempMusicSoundTransform_);
    start(initialChannel, "InitialChime" + std::to_string(random_.below(chimeCount)),
          tempMusicSoundTransform_);
    walk_.restart(random_);
}

void Sound::playTrack1Array() {
    startTimingTrack("DummyTimingTrack", &Sound::randomizeMusic);
    start(menuMusicChannel, walk_.segment(), tempMusicSoundTransform_);
}

void Sound::randomizeMusic() {
    // The step comes first, since it reads the segment just played: a name ending in 3 leads to
    // section 3, at index 2.
    walk_.step(random_);
    playTrack1Array();
}

void Sound::startTimingTrack(std::string_view handle, void (Sound::*whenOver)()) {
    start(dummyGameMusicChannel, handle, fullVolume);
    timingTrackEnd_ = dummyGameMusicChannel.onComplete([this, whenOver] { (this->*whenOver)(); });
}

void Sound::start(Channel& channel, std::string_view handle, double volume, int repetition) {
    const SoundClipPtr clip = vx_.sound(handle);
    // Without a clip the channel keeps its former sound and nothing is signalled.
    if (!clip) return;
    channel = vx_.platform.audio.play(clip, volume, repetition);
    started.emit(handle);
}

}  // namespace brambleroo
