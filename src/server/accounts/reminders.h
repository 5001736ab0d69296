#pragma once

#include <optional>
#include <string>

#include "server/clock.h"
#include "server/mail/mail_folder.h"
#include "server/storage/schema.h"

namespace brambleroo::server {

// A reminder is a second, mailed password that lasts an hour. An account has at most one, and its own
// password is untouched until the reminder is used, so asking for someone else's locks nobody out.
class Reminders {
public:
    // `mailer` sends new letters; `folder` is cleared of spent ones whether or not it is the mailer today.
    Reminders(Database& database, Mailer& mailer, MailFolder& folder, Clock clock)
        : database_(database), mailer_(mailer), folder_(folder), clock_(std::move(clock)) {}

    // Slow. Throws Refusal when no account has this address.
    void send(const std::string& email);
    std::optional<std::string> pendingHash(Transaction& transaction, AccountNumber account) const;
    void withdraw(Transaction& transaction, AccountNumber account);
    void withdrawExpired();

private:
    Row findRecipient(const std::string& email);
    void store(AccountNumber account, const std::string& hash);

    Database& database_;
    Mailer& mailer_;
    MailFolder& folder_;
    Clock clock_;
};

}  // namespace brambleroo::server
