/*
 * Earning an award claims its points and then reports the time of the action under the award's
 * status key, both in the name of the saved user.
 */
#include "network/account/social_awards.h"

namespace brambleroo {
namespace {

constexpr std::chrono::milliseconds refreshDelay{1000};

}  // namespace

SocialAwards::SocialAwards(Platform& platform, ServerLink& link, const SavedLogin& login, Awards& awards,
                           std::function<void()> updatePointCount)
    : platform_(platform),
      link_(link),
      login_(login),
      awards_(awards),
      updatePointCount_(std::move(updatePointCount)) {}

void SocialAwards::earn(const SocialAward& award) {
    awards_.earnPoints({login_.savedUserID(), protocol::socialGameID, award.awardID});
    updateSocialMediaStatus(award.statusKey);
}

void SocialAwards::updateSocialMediaStatus(const char* wchStatus) {
    requests_.add(
        link_.call(protocol::script::updateSocialMedia,
                   {{"userID", login_.savedUserID()}, {wchStatus, std::to_string(platform_.now())}}));
    // The second runs from the sending of the report, not from its answer. Each report has a timer
    // of its own, so awards earned close together do not cut short each other's refresh.
    const auto delay = delays_.emplace(delays_.end(), platform_.timeline, refreshDelay);
    delay->start([this, delay] {
        delays_.erase(delay);
        updatePointCount_();
    });
}

}  // namespace brambleroo
