/*
 * Starts the advertising service, requests a banner at the bottom and hides it, tracing what the
 * service reports. init() must run first, since it finds out whether the device supports ads, and
 * the other methods ask the service for nothing when it does not.
 */
#include "shell/iad.h"

#include "platform/core/trace.h"
#include "protocol/text.h"

namespace brambleroo {
namespace {

void traceAd(const Ad& ad) {
    trace(std::string("Received ad:") + (ad.fullScreen ? "true" : "false") + ":" +
          protocol::numberText(ad.size.width) + "x" + protocol::numberText(ad.size.height));
}

void traceFailure(const std::string& reason) {
    trace("ERROR receiving ad, reason: '" + reason + "'");
}

}  // namespace

void iAd::init() {
    adIsVisible = true;
    isIADsupported = service_.available();
    if (!isIADsupported) {
        trace("Advertising is not supported on this device.");
        return;
    }
    service_.start(adUnitID_);
    // Connected before showBannerAdBottom can request a banner, so the outcome of that request is
    // traced.
    listeners_.add(service_.adReceived.connect(traceAd));
    listeners_.add(service_.adFailed.connect(traceFailure));
    listeners_.add(service_.leftApplication.connect([] { trace("Leave Application."); }));
}

void iAd::showBannerAdBottom() {
    if (isIADsupported)
        service_.requestBanner({BannerAlignment::Horizontal::center, BannerAlignment::Vertical::bottom});
}

void iAd::bannerVisibilityOff() {
    // Cleared even when the service has no banner to hide; that refusal is only traced, and the
    // caller is not told.
    adIsVisible = false;
    if (isIADsupported && !service_.setBannerVisible(false))
        trace("cant change visibility - do you have an ad loaded?");
}

}  // namespace brambleroo
