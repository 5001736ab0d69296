#pragma once

#include <string>

#include "shell/sound.h"

namespace brambleroo {

// The sound of pickups: a scale of twenty notes, and at its top one of five flourishes, each in its turn.
class CoinChimes {
public:
    void playNext(Sound& sound) {
        sound.playEffect("CoinSound" + std::to_string(tempCoinCount_ % noteCount));
        const bool atTop = tempCoinCount_ % noteCount == noteCount - 1;
        if (atTop) sound.playEffect("CoinMarker" + std::to_string(tempCoinCount_ / noteCount));
        tempCoinCount_ = (tempCoinCount_ + 1) % (noteCount * markerCount);
    }

private:
    static constexpr int noteCount = 20;
    static constexpr int markerCount = 5;

    int tempCoinCount_ = 0;  // pickups since the last flourish of a round
};

}  // namespace brambleroo
