/*
 * Fills gaps in a set of device services with local ones.
 */
#include "platform/devices/devices.h"

#include "platform/devices/blank_advertising.h"
#include "platform/devices/browser_sharing.h"
#include "platform/devices/local_games_service.h"
#include "platform/devices/local_rating_prompt.h"

namespace brambleroo {

// `given` comes by value, so gaps are filled in the returned set. A service that is already there
// is kept.
Devices withStandIns(Devices given, Timeline& timeline) {
    if (!given.gamesService) given.gamesService = std::make_shared<LocalGamesService>(timeline);
    if (!given.ratingPrompt) given.ratingPrompt = std::make_shared<LocalRatingPrompt>();
    if (!given.advertising) given.advertising = std::make_shared<BlankAdvertising>();
    if (!given.socialSharing) given.socialSharing = std::make_shared<BrowserSharing>(timeline);
    return given;
}

}  // namespace brambleroo
