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
    if (accepted && !unlocked_.contains(achievementId)) unlocked_.emplace(achievementId);
    outbox_.post([this, accepted] { unlockFinished.emit(accepted); });
}

}  // namespace brambleroo
