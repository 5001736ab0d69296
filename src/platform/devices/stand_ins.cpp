#include "platform/devices/stand_ins.h"

#include "platform/devices/blank_advertising.h"
#include "platform/devices/browser_sharing.h"
#include "platform/devices/local_games_service.h"
#include "platform/devices/local_rating_prompt.h"

namespace brambleroo {

Devices withStandIns(Devices given, const Surroundings& around) {
    const auto dialogs = std::make_shared<DialogStack>(around.stage, around.timeline);
    if (!given.gamesService) given.gamesService = std::make_shared<LocalGamesService>(around);
    if (!given.ratingPrompt) given.ratingPrompt = std::make_shared<LocalRatingPrompt>(around, dialogs);
    if (!given.advertising) given.advertising = std::make_shared<BlankAdvertising>();
    if (!given.socialSharing) given.socialSharing = std::make_shared<BrowserSharing>(around, dialogs);
    return given;
}

}  // namespace brambleroo
