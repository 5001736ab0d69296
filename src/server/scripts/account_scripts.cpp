#include "protocol/text.h"
#include "server/points/ledger.h"
#include "server/points/ranks.h"
#include "server/points/social_awards.h"
#include "server/refusal.h"
#include "server/scripts/scripts.h"

namespace brambleroo::server::scripts {
namespace {

using protocol::Form;

Credentials credentialsIn(const Variables& variables) {
    return {variables["userName"], variables["password"]};
}

// The game sends an address in two halves, without the "@".
std::string emailIn(const Variables& variables) {
    return variables["email"] + "@" + variables["email2"];
}

void addPoints(Form& reply, const Balance& balance) {
    const Rank& rank = rankFor(balance.totalXP);
    reply.set("totalXP", std::to_string(balance.totalXP));
    reply.set("currentXP", std::to_string(balance.currentXP));
    reply.set("rank", std::to_string(rank.number));
    reply.set("rankName", rank.name);
}

void addGames(Form& reply, const Catalogue& catalogue) {
    std::vector<std::string> ids;
    for (const Game& game : catalogue.games()) ids.push_back(game.id);
    reply.set("numberOfGames", std::to_string(ids.size()));
    reply.set("listOfActiveGames", protocol::joinList(ids));
}

Form loginReply(const Arcade& arcade, const Account& account) {
    Form reply = success();
    reply.set("userID", account.userID);
    reply.set("userName", account.name);
    addGames(reply, arcade.catalogue);

    Transaction transaction(arcade.database);
    addPoints(reply, balanceOf(transaction, account.number));
    for (size_t index = 0; const Award& award : arcade.catalogue.awards(protocol::socialGameID)) {
        const bool available = isAvailable(transaction, account.number, award, arcade.clock());
        reply.set(socialActions.at(index++).flag, protocol::flagText(available));
    }
    return reply;
}

}  // namespace

Form login(const Arcade& arcade, const Variables& variables) {
    return loginReply(arcade, arcade.accounts.signIn(credentialsIn(variables)));
}

Form newAccount(const Arcade& arcade, const Variables& variables) {
    const std::string email = emailIn(variables);
    const Credentials credentials = credentialsIn(variables);
    if (variables["password2"] != credentials.password) throw Refusal("The passwords do not match");
    return loginReply(arcade, arcade.accounts.create(credentials, email));
}

Form forgotPassword(const Arcade& arcade, const Variables& variables) {
    arcade.reminders.send(emailIn(variables));
    return success();
}

Form userMaintenance(const Arcade& arcade, const Variables& variables) {
    const std::string change = variables.oneOf({"newUserName", "newPassword"});
    if (change == "newUserName") {
        arcade.accounts.rename(credentialsIn(variables), variables[change]);
    } else {
        arcade.accounts.changePassword(credentialsIn(variables), variables[change]);
    }
    return success();
}

}  // namespace brambleroo::server::scripts
