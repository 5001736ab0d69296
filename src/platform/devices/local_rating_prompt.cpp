/*
 * Counts launches and events in memory_ and checks after each count whether the rules call for the
 * prompt. That path and showNow both end in show, whose dialog hands the button to answer;
 * remember then stores the outcome and lets the prompt show again. Calls made before create has
 * filled prompt_ do nothing.
 */
#include "platform/devices/local_rating_prompt.h"

#include <limits>

#include "protocol/form.h"

namespace brambleroo {
namespace {

namespace key {
constexpr std::string_view launches = "launches";
constexpr std::string_view events = "events";
constexpr std::string_view firstLaunch = "firstLaunch";
constexpr std::string_view putOff = "putOff";
constexpr std::string_view answer = "answer";
}  // namespace key

// The order is that of the buttons in show, since the dialog's button index is compared with
// these.
enum Choice : std::size_t { rateNow, rateLater, decline };

constexpr double millisecondsPerDay = 24 * 60 * 60 * 1000;

}  // namespace

void LocalRatingPrompt::create(const std::string& storeAppId, const RatingTexts& texts,
                               const RatingRules& rules) {
    prompt_ = {around_.settings.storePages + protocol::percentEscape(storeAppId), texts, rules};
}

void LocalRatingPrompt::countLaunch() {
    count(key::launches);
}

void LocalRatingPrompt::countEvent() {
    count(key::events);
}

bool LocalRatingPrompt::showNow(const RatingTexts& texts) {
    if (prompt_) show(texts, false);
    return prompt_.has_value();
}

void LocalRatingPrompt::count(std::string_view counter) {
    if (!prompt_) return;
    // The first count of either kind starts the clock, so an event counted before any launch sets
    // firstLaunch too.
    if (!memory_.get<double>(key::firstLaunch))
        memory_.set(key::firstLaunch, static_cast<double>(around_.now()));
    const int before = memory_.get<int>(counter).value_or(0);
    // The count stays at the largest int, where adding one would overflow.
    if (before < std::numeric_limits<int>::max()) memory_.set(counter, before + 1);
    memory_.flush();
    if (isDue()) show(prompt_->texts, true);
}

bool LocalRatingPrompt::isDue() const {
    const RatingRules& rules = prompt_->rules;
    return !memory_.has(key::answer) && memory_.get<int>(key::launches).value_or(0) >= rules.launches &&
           memory_.get<int>(key::events).value_or(0) >= rules.events &&
           daysSince(key::firstLaunch) >= rules.daysSinceFirstLaunch &&
           daysSince(key::putOff) >= rules.daysBeforeAskingAgain;
}

// What never happened counts as long ago.
double LocalRatingPrompt::daysSince(std::string_view moment) const {
    // The lowest double puts a missing moment some 2e300 days back, so a prompt that was never put
    // off passes the last test in isDue. Days are fractions: 36 hours after "later" give 1.5,
    // which falls short of a rule of 2.
    const double then = memory_.get<double>(moment).value_or(std::numeric_limits<double>::lowest());
    return (static_cast<double>(around_.now()) - then) / millisecondsPerDay;
}

void LocalRatingPrompt::show(const RatingTexts& texts, bool unbidden) {
    // asking_ stays set until remember clears it, so a second request is dropped while the first
    // is being answered. showNow returns true even then.
    if (std::exchange(asking_, true)) return;
    dialogs_->open({.title = texts.title,
                    .stars = true,
                    .message = texts.message,
                    .note = "“" + texts.rateNow + "” opens the store’s page in your browser.",
                    .buttons = {texts.rateNow, texts.rateLater, texts.decline}},
                   [this, unbidden](std::size_t button) { answer(button, unbidden); });
}

// A store page that could not be opened counts as "later". Until the browser has answered, the prompt is
// still being answered, and does not show again.
void LocalRatingPrompt::answer(std::size_t button, bool unbidden) {
    if (button != rateNow) return remember(button, unbidden);
    opening_ = dialogs_->openOrApologise(around_.browser, prompt_->storePage, [this, unbidden](bool opened) {
        remember(opened ? rateNow : rateLater, unbidden);
    });
}

void LocalRatingPrompt::remember(std::size_t choice, bool unbidden) {
    asking_ = false;
    // A decline is stored only when the prompt came unbidden. After showNow it writes neither key,
    // so the counts can still bring the prompt up later.
    if (choice == rateNow) {
        memory_.set<std::string>(key::answer, "rate");
    } else if (choice != decline) {
        memory_.set(key::putOff, static_cast<double>(around_.now()));
    } else if (unbidden) {
        memory_.set<std::string>(key::answer, "never");
    }
    memory_.flush();
}

}  // namespace brambleroo
