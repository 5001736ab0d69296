#pragma once

#include <string>

#include "server/accounts/reminders.h"
#include "server/storage/schema.h"

namespace brambleroo::server {

struct Account {
    AccountNumber number;
    std::string userID;
    std::string name;
};

struct Credentials {
    std::string userName;
    std::string password;
};

// Who the players are. Every operation hashes a password, which is slow and is done with the database
// unlocked, and throws Refusal when the answer is no.
class Accounts {
public:
    Accounts(Database& database, Reminders& reminders) : database_(database), reminders_(reminders) {}

    Account create(const Credentials& credentials, const std::string& email);
    // A pending reminder's password is as good as the account's own, and replaces it.
    Account signIn(const Credentials& credentials);
    void rename(const Credentials& credentials, const std::string& newName);
    void changePassword(const Credentials& credentials, const std::string& newPassword);

private:
    // An account with the hash that a password was found to match.
    struct Proof {
        Account account;
        std::string hash;
    };

    Proof prove(const Credentials& credentials);
    std::vector<Proof> candidates(const std::string& userName);
    void accept(Transaction& transaction, const Proof& proof);
    void setPassword(Transaction& transaction, AccountNumber account, const std::string& hash);

    Database& database_;
    Reminders& reminders_;
};

}  // namespace brambleroo::server
