/*
 * Answers sign-ins and unlocks through the outbox. signedIn_ turns true only when the delivery
 * runs, so an unlock asked before then is refused.
 */
#include "platform/devices/local_games_service.h"

namespace brambleroo {

void LocalGamesService::signIn() {
    outbox_.post([this] {
        signedIn_ = true;
        signInFinished.emit(true);
    });
}

void LocalGamesService::unlock(std::string_view achievementId) {
    const bool accepted = signedIn_ && !achievementId.empty();
    // A repeat keeps the first time and skips the flush, yet still reports success.
    if (accepted && !unlocks_.has(achievementId)) {
        unlocks_.set(achievementId, static_cast<double>(around_.now()));
        unlocks_.flush();
    }
    outbox_.post([this, accepted] { unlockFinished.emit(accepted); });
}

}  // namespace brambleroo
