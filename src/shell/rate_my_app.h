#pragma once

#include "platform/platform.h"

namespace brambleroo {

// The store's rating prompt. On a device without one, nothing happens.
class RateMyApp {
public:
    explicit RateMyApp(Platform& platform)
        : prompt_(*platform.devices.ratingPrompt), storeAppID_(platform.settings.storeAppID) {}

    void init();

    // Shows the prompt now, whatever it has counted.
    void rateClick();

    // A run has ended.
    void incrementEventCounter();

private:
    RatingPrompt& prompt_;
    const std::string& storeAppID_;
};

}  // namespace brambleroo
