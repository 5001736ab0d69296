/*
 * Plays the part of an advertising service by recording the ad unit and the last banner request,
 * which the two getters then expose.
 */
#pragma once

#include <optional>

#include "platform/devices/advertising.h"

namespace brambleroo {

// Keeps what it is told. No ad ever arrives, so nothing shows.
class BlankAdvertising : public Advertising {
public:
    struct Banner {
        BannerAlignment alignment;
        bool visible = true;
    };

    bool available() const override { return true; }
    void start(const std::string& adUnitId) override { adUnitId_ = adUnitId; }

    void requestBanner(BannerAlignment alignment) override {
        // Ignored before start(). A repeated request replaces the banner and makes it visible
        // again, even after it was hidden.
        if (adUnitId_) banner_ = Banner{alignment};
    }

    bool setBannerVisible(bool visible) override {
        if (banner_) banner_->visible = visible;
        return banner_.has_value();
    }

    const std::optional<std::string>& adUnitId() const { return adUnitId_; }
    const std::optional<Banner>& banner() const { return banner_; }

private:
    std::optional<std::string> adUnitId_;
    std::optional<Banner> banner_;
};

}  // namespace brambleroo
