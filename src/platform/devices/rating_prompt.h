#pragma once

#include <string>

namespace brambleroo {

struct RatingTexts {
    std::string title;
    std::string message;
    std::string rateNow;
    std::string rateLater;
    std::string decline;
};

// The prompt shows by itself once the first three are all reached.
struct RatingRules {
    int launches = 0;
    int events = 0;
    int daysSinceFirstLaunch = 0;
    int daysBeforeAskingAgain = 0;  // after "later"
};

// Asks the player to rate the app in its store.
class RatingPrompt {
public:
    virtual ~RatingPrompt() = default;

    // Where it is not, nothing else may be called.
    virtual bool available() const = 0;

    // Until it is created, the prompt counts nothing and cannot be shown.
    virtual void create(const std::string& storeAppId, const RatingTexts& texts,
                        const RatingRules& rules) = 0;

    virtual void countLaunch() = 0;
    virtual void countEvent() = 0;

    // Whatever the counts and the earlier answers. False when the prompt was never created.
    virtual bool showNow(const RatingTexts& texts) = 0;
};

}  // namespace brambleroo
