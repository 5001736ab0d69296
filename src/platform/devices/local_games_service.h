#pragma once

#include "platform/devices/games_service.h"
#include "platform/devices/outbox.h"
#include "platform/devices/surroundings.h"

namespace brambleroo {

// Signs in a local player. The store "gamesService" holds the time of each achievement's first unlock.
class LocalGamesService : public GamesService {
public:
    explicit LocalGamesService(const Surroundings& around) : around_(around) {}

    bool available() const override { return true; }
    void signIn() override;
    bool signedIn() const override { return signedIn_; }
    void unlock(std::string_view achievementId) override;

private:
    Surroundings around_;
    LocalStore& unlocks_ = around_.stores.open("gamesService");
    Outbox outbox_{around_.timeline};
    bool signedIn_ = false;
};

}  // namespace brambleroo
