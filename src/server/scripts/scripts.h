#pragma once

#include "protocol/arcade.h"
#include "protocol/form.h"
#include "server/accounts/accounts.h"
#include "server/clock.h"
#include "server/games/catalogue.h"
#include "server/scripts/variables.h"

namespace brambleroo::server {

// What the scripts work with. All of it may be used from several threads at once.
struct Arcade {
    Database& database;
    const Catalogue& catalogue;
    Accounts& accounts;
    Reminders& reminders;
    Clock clock;
};

// The ten scripts: deciphered variables in, the reply's variables out. Each reads all its variables before it
// changes anything, and has committed by the time it returns.
namespace scripts {

protocol::Form login(const Arcade& arcade, const Variables& variables);
protocol::Form newAccount(const Arcade& arcade, const Variables& variables);
protocol::Form forgotPassword(const Arcade& arcade, const Variables& variables);
protocol::Form userMaintenance(const Arcade& arcade, const Variables& variables);

protocol::Form newAmounts(const Arcade& arcade, const Variables& variables);
protocol::Form socialMediaPoints(const Arcade& arcade, const Variables& variables);
protocol::Form gameTransaction(const Arcade& arcade, const Variables& variables);
protocol::Form updateSocialMedia(const Arcade& arcade, const Variables& variables);

protocol::Form syncGame(const Arcade& arcade, const Variables& variables);
protocol::Form gameBox(const Arcade& arcade, const Variables& variables);

inline protocol::Form success() {
    return {{"result", protocol::result::success}};
}

}  // namespace scripts

}  // namespace brambleroo::server
