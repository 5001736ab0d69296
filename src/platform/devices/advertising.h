#pragma once

#include <string>

#include "platform/core/geometry.h"
#include "platform/core/signal.h"

namespace brambleroo {

struct Ad {
    bool fullScreen = false;
    Size size;
};

struct BannerAlignment {
    enum class Horizontal { left, center, right } horizontal;
    enum class Vertical { top, bottom } vertical;

    bool operator==(const BannerAlignment&) const = default;
};

// The device's advertising service. Its events come between frames.
class Advertising {
public:
    virtual ~Advertising() = default;

    // Where it is not, nothing else may be called.
    virtual bool available() const = 0;

    virtual void start(const std::string& adUnitId) = 0;
    virtual void requestBanner(BannerAlignment alignment) = 0;

    // Holds for a banner that has yet to arrive, too. False when none was requested.
    virtual bool setBannerVisible(bool visible) = 0;

    Signal<const Ad&> adReceived;
    Signal<const std::string&> adFailed;  // with the reason
    Signal<> leftApplication;
};

}  // namespace brambleroo
