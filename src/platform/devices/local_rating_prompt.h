#pragma once

#include <memory>
#include <optional>

#include "platform/devices/dialog/dialog_stack.h"
#include "platform/devices/rating_prompt.h"
#include "platform/devices/surroundings.h"

namespace brambleroo {

// Asks in a dialog and opens the store's page in the browser. The store "ratingPrompt" holds the counts
// and the answer: a player who has gone to rate, or has declined when asked unbidden, is left in peace.
class LocalRatingPrompt : public RatingPrompt {
public:
    LocalRatingPrompt(const Surroundings& around, std::shared_ptr<DialogStack> dialogs)
        : around_(around), dialogs_(std::move(dialogs)) {}

    bool available() const override { return true; }
    void create(const std::string& storeAppId, const RatingTexts& texts, const RatingRules& rules) override;
    void countLaunch() override;
    void countEvent() override;
    bool showNow(const RatingTexts& texts) override;

private:
    struct Prompt {
        std::string storePage;
        RatingTexts texts;
        RatingRules rules;
    };

    void count(std::string_view counter);
    bool isDue() const;
    double daysSince(std::string_view moment) const;
    void show(const RatingTexts& texts, bool unbidden);
    void answer(std::size_t button, bool unbidden);
    void remember(std::size_t choice, bool unbidden);

    Surroundings around_;
    std::shared_ptr<DialogStack> dialogs_;
    LocalStore& memory_ = around_.stores.open("ratingPrompt");
    std::optional<Prompt> prompt_;
    bool asking_ = false;
    Handle opening_;
};

}  // namespace brambleroo
