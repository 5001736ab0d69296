/*
 * Issues a second password by mail and retires it again. Sending finds the account, makes a
 * password, stores its hash with an expiry time and hands the readable password to the mailer. Row
 * and letter are removed together, whether the password was replaced or the time ran out.
 * pendingHash and withdraw use the caller's transaction, so that an account and its reminder are
 * read and changed as one.
 */
#include "server/accounts/reminders.h"

#include "server/accounts/secrets.h"
#include "server/refusal.h"

namespace brambleroo::server {
namespace {

// The letter promises an hour in words, so the two must change together.
constexpr std::chrono::hours lifetime{1};

// Built from the account number alone, so that withdraw can name the letter without having stored
// its label. Account 7 gives "reminder-7.txt".
std::string labelFor(AccountNumber account) {
    return "reminder-" + std::to_string(account) + ".txt";
}

std::string letterBody(const std::string& name, const std::string& password) {
    const std::string reason = "Someone asked for a new password for your Quillomar Arcade account.\n";
    const std::string advice =
        "Sign in with it within an hour and it becomes your password.\n"
        "If you did not ask for it, do nothing: your old password still works.\n";
    return reason + "\nUsername: " + name + "\nPassword: " + password + "\n\n" + advice;
}

}  // namespace

void Reminders::send(const std::string& email) {
    const Row recipient = findRecipient(email);
    const AccountNumber account = recipient.integer(0);
    const std::string password = newPassword();
    // Stored first, so that no letter can lie in the folder without a row whose expiry deletes it.
    store(account, hashPassword(password));
    mailer_.deliver({.label = labelFor(account),
                     .to = recipient.text(1),
                     .subject = "Your Quillomar Arcade password",
                     .body = letterBody(recipient.text(2), password)});
}

// An expired row counts as none even before withdrawExpired has deleted it. The ">" here and the
// "<=" there leave no moment at which a row is both pending and expired, or neither.
std::optional<std::string> Reminders::pendingHash(Transaction& transaction, AccountNumber account) const {
    const auto rows =
        transaction.run("SELECT password_hash FROM reminders WHERE account = ? AND expires_at > ?",
                        {account, clock_().count()});
    if (rows.empty()) return std::nullopt;
    return rows[0].text(0);
}

void Reminders::withdraw(Transaction& transaction, AccountNumber account) {
    transaction.run("DELETE FROM reminders WHERE account = ?", {account});
    // The letter holds the password in readable form, so it goes along with the row.
    folder_.discard(labelFor(account));
}

void Reminders::withdrawExpired() {
    Transaction transaction(database_);
    for (const Row& row :
         transaction.run("SELECT account FROM reminders WHERE expires_at <= ?", {clock_().count()})) {
        withdraw(transaction, row.integer(0));
    }
    transaction.commit();
}

Row Reminders::findRecipient(const std::string& email) {
    // The address is read back from the account, so the letter goes to the stored address rather
    // than to the text of the request.
    const auto rows =
        Transaction(database_).run("SELECT number, email, name FROM accounts WHERE email = ?", {email});
    if (rows.empty()) throw Refusal("Email not found");
    return rows[0];
}

void Reminders::store(AccountNumber account, const std::string& hash) {
    Transaction transaction(database_);
    // Replaces the account's earlier reminder, so only the password of the newest one works. The
    // expiry is in milliseconds, 3,600,000 after now.
    transaction.run("REPLACE INTO reminders VALUES (?, ?, ?)",
                    {account, hash, (clock_() + lifetime).count()});
    transaction.commit();
}

}  // namespace brambleroo::server
