#pragma once

#include "engine/display/text_box.h"
#include "shell/push_button.h"
#include "shell/sound_toggle.h"

namespace brambleroo {

// Along the top edge: done, the two switches, get-more-coins and the balance.
class ShopTopRow {
public:
    ShopTopRow(Node& parent, AppRoot& root, std::function<void()> buyCurrencyButtonPressed);

    void showBalance(int playerCoins);

    // Presses get-more-coins for a player who has too few.
    void offerMoreCoins() { omBuyCurrency_.press(); }

private:
    PushButton omExitButton_;
    SoundToggle omMusicButton_;
    SoundToggle omSoundFXButton_;
    PushButton omBuyCurrency_;
    Vx_textBox omCoinTextBox_;
};

}  // namespace brambleroo
