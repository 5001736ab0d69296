#pragma once

#include <string>
#include <string_view>

#include "engine/display/button_graphic.h"
#include "shell/sound.h"

namespace brambleroo {

// What a toggle switches, and its two pictures.
struct SoundSwitch {
    bool Sound::*isOn;
    void (Sound::*apply)();
    std::string_view onPicture;
    std::string_view offPicture;
};

inline constexpr SoundSwitch musicSwitch{&Sound::musicBool, &Sound::musicCheck, "mnMusicOn", "mnMusicOff"};
inline constexpr SoundSwitch sfxSwitch{&Sound::sfxBool, &Sound::sfxCheck, "mnSoundOn", "mnSoundOff"};

// The music or effects button of the pause board and the shop. It shows and applies its switch when it is
// made, and answers its own presses. It saves nothing: the switch is stored with the next save.
class SoundToggle : public Button_Graphic {
public:
    SoundToggle(Node& parent, Vandrix& vx, Sound& sound, const SoundSwitch& soundSwitch, std::string name);

private:
    void flip();
    void change();

    Sound& sound_;
    SoundSwitch switch_;
    Handle press_ = pressed.connect([this] { flip(); });
};

}  // namespace brambleroo
