#pragma once

#include "platform/devices/rating_prompt.h"

namespace brambleroo {

// Keeps the counts.
class LocalRatingPrompt : public RatingPrompt {
public:
    bool available() const override { return true; }
    void create(const std::string&, const RatingTexts&, const RatingRules&) override { created_ = true; }
    void countLaunch() override { launches_ += created_; }
    void countEvent() override { events_ += created_; }
    bool showNow(const RatingTexts&) override { return created_; }

private:
    bool created_ = false;
    int launches_ = 0;
    int events_ = 0;
};

}  // namespace brambleroo
