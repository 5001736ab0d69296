/*
 * Groups the device's services behind shared pointers; a null one counts as missing, which is what
 * withStandIns looks for.
 */
#pragma once

#include <memory>

#include "platform/devices/advertising.h"
#include "platform/devices/games_service.h"
#include "platform/devices/rating_prompt.h"
#include "platform/devices/social_sharing.h"

namespace brambleroo {

// The device's services.
struct Devices {
    std::shared_ptr<GamesService> gamesService;
    std::shared_ptr<RatingPrompt> ratingPrompt;
    std::shared_ptr<Advertising> advertising;
    std::shared_ptr<SocialSharing> socialSharing;
};

}  // namespace brambleroo
