/*
 * Passes launches, finished runs and direct requests on to the device's prompt, each after asking
 * whether it is available.
 */
#include "shell/rate_my_app.h"

#include "platform/core/trace.h"

namespace brambleroo {
namespace {

RatingTexts textsDeclinedWith(const char* decline) {
    return {"Rate Brambleroo™", "We Would Love To Hear From You!", "Rate Now", "Rate Later", decline};
}

}  // namespace

void RateMyApp::init() {
    if (!prompt_.available()) {
        trace("The rating prompt is not supported on this device.");
        return;
    }
    prompt_.create(storeAppID_, textsDeclinedWith("Don't Show Again"),
                   {.launches = 0, .events = 5, .daysSinceFirstLaunch = 2, .daysBeforeAskingAgain = 5});
    prompt_.countLaunch();
}

// The test short-circuits, so showNow() is asked only where a prompt is available, and either
// refusal ends in the same trace.
void RateMyApp::rateClick() {
    if (!prompt_.available() || !prompt_.showNow(textsDeclinedWith("Close")))
        trace("The rating prompt cannot be shown.");
}

void RateMyApp::incrementEventCounter() {
    if (prompt_.available()) prompt_.countEvent();
}

}  // namespace brambleroo
