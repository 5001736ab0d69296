#pragma once

#include <string_view>

#include "engine/vandrix.h"
#include "shell/game_state.h"
#include "shell/music_walk.h"

namespace brambleroo {

// All that the game plays: effects, the menu's loop and the run's music. Music is clocked by silent timing
// tracks, whose completions start the next piece while the last one rings on. What is switched off still
// plays, at no volume.
class Sound {
public:
    enum class ChannelName { menuMusicChannel, sfxChannel };

    Sound(Vandrix& vx, GameState& state);

    // Takes both switches from the game state.
    void init();

    // Each applies its switch to the newest sound and the next, and notes it in the game state.
    void musicCheck();
    void sfxCheck();

    // Until either switch is applied again.
    void mute();

    // A handle that is not loaded plays nothing.
    void playSoundOnChannel(std::string_view codeName, ChannelName channelName, int repetition);
    void playEffect(std::string_view codeName) { playSoundOnChannel(codeName, ChannelName::sfxChannel, 0); }

    void playMenuMusic();
    void stopMenuMusic();

    // Ends the run's music, if that is what plays, and starts the menu's.
    void returnToMenuMusic();

    // The run's music. Stopping it lets the start track and the chime play on.
    void playInitalSoundOnChannel();
    void stopMainMusic() { stopMenuMusic(); }

    // A screen is leaving: its last effect is cut.
    void deactivate() { sfxChannel.stop(); }

    bool musicBool = false;
    bool sfxBool = false;

    // Each holds the newest sound of its kind. The older ones play out beyond its reach.
    Channel menuMusicChannel;  // the menu's tune, or the run's current segment
    Channel dummyGameMusicChannel;
    Channel sfxChannel;
    Channel initialChannel;
    Channel initialTrackChannel;

    Signal<std::string_view> started;  // with the handle of every sound that starts

private:
    void restartMainMusic() { playMenuMusic(); }
    void playTrack1Array();
    void randomizeMusic();
    void startTimingTrack(std::string_view handle, void (Sound::*whenOver)());
    void start(Channel& channel, std::string_view handle, double volume, int repetition = 0);

    Vandrix& vx_;
    GameState& state_;
    Random random_;  // its own, so that when music happens to draw never changes a run
    MusicWalk walk_;
    double tempMusicSoundTransform_ = 0;
    double tempSFXSoundTransform_ = 0;
    bool inMenuLoop_ = false;
    Handle timingTrackEnd_;
};

}  // namespace brambleroo
