#include "shell/sound_toggle.h"

namespace brambleroo {

SoundToggle::SoundToggle(Node& parent, Vandrix& vx, Sound& sound, const SoundSwitch& soundSwitch,
                         std::string name)
    : Button_Graphic(parent, vx, soundSwitch.onPicture, std::move(name)),
      sound_(sound),
      switch_(soundSwitch) {
    change();
}

// The click comes first, so the effects switch cuts off its own click, or lets it be heard.
void SoundToggle::flip() {
    sound_.playEffect("ButtonClick");
    sound_.*switch_.isOn = !(sound_.*switch_.isOn);
    move();
    change();
}

void SoundToggle::change() {
    relink(sound_.*switch_.isOn ? switch_.onPicture : switch_.offPicture);
    (sound_.*switch_.apply)();
}

}  // namespace brambleroo
