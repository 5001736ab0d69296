#pragma once

#include "platform/platform.h"

namespace brambleroo {

// The advertising banner, which the game asks for and keeps hidden. Its events are only traced.
class iAd {
public:
    explicit iAd(Platform& platform)
        : service_(*platform.devices.advertising), adUnitID_(platform.settings.adUnitID) {}

    void init();
    void showBannerAdBottom();
    void bannerVisibilityOff();

    bool adIsVisible = false;  // as last asked for
    bool isIADsupported = false;

private:
    Advertising& service_;
    const std::string& adUnitID_;
    Handles listeners_;
};

}  // namespace brambleroo
