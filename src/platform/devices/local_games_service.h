#pragma once

#include <set>
#include <string>

#include "platform/devices/games_service.h"
#include "platform/devices/outbox.h"

namespace brambleroo {

// Signs in a local player and records the unlocks.
class LocalGamesService : public GamesService {
public:
    explicit LocalGamesService(Timeline& timeline) : outbox_(timeline) {}

    bool available() const override { return true; }
    void signIn() override;
    bool signedIn() const override { return signedIn_; }
    void unlock(std::string_view achievementId) override;

private:
    bool signedIn_ = false;
    std::set<std::string, std::less<>> unlocked_;
    Outbox outbox_;
};

}  // namespace brambleroo
