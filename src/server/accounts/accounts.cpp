/*
 * Creates accounts, proves who a player is, and changes names and passwords. The operations share
 * one shape: check the input, hash with no transaction open, then open a transaction, check again
 * what may have changed meanwhile, write and commit. For an existing account, prove finds the
 * stored hash that the password matches, and accept confirms that hash inside the final
 * transaction. When the hash came from a reminder, accept also makes it the account's own.
 */
#include "server/accounts/accounts.h"

#include "server/accounts/account_rules.h"
#include "server/accounts/secrets.h"
#include "server/refusal.h"

namespace brambleroo::server {
namespace {

// Passed as the asker when the name is for a new account. It exempts no row from the check as long
// as no account has the number 0.
constexpr AccountNumber nobody = 0;

// An unknown name and a wrong password get the same words, so the message does not tell which of
// the two was wrong.
Refusal wrongCredentials() {
    return Refusal("Wrong username or password");
}

// The asker's own row does not count, so a player can change just the case of a name, as from
// "ann" to "Ann".
void checkNameIsFree(Transaction& transaction, const std::string& name, AccountNumber asker) {
    const auto others = transaction.run("SELECT 1 FROM accounts WHERE folded_name = ? AND number != ?",
                                        {foldCase(name), asker});
    if (!others.empty()) throw Refusal("That username is taken");
}

void checkEmailIsFree(Transaction& transaction, const std::string& email) {
    const auto others = transaction.run("SELECT 1 FROM accounts WHERE email = ?", {email});
    if (!others.empty()) throw Refusal("That email already has an account");
}

void checkNewAccountIsFree(Transaction& transaction, const std::string& name, const std::string& email) {
    checkNameIsFree(transaction, name, nobody);
    checkEmailIsFree(transaction, email);
}

}  // namespace

Account Accounts::create(const Credentials& credentials, const std::string& email) {
    const std::string& name = credentials.userName;
    checkEmail(email);
    checkUserName(name);
    checkPassword(credentials.password);
    // Before the slow hash, so that a flood of taken names costs little. Again after it, for a race.
    {
        // The braces end this transaction before the hashing starts. It only reads, so it needs no
        // commit.
        Transaction first(database_);
        checkNewAccountIsFree(first, name, email);
    }
    const std::string hash = hashPassword(credentials.password);
    const std::string userID = newUserID();

    Transaction transaction(database_);
    checkNewAccountIsFree(transaction, name, email);
    transaction.run(
        "INSERT INTO accounts (user_id, name, folded_name, email, password_hash) VALUES (?, ?, ?, ?, ?)",
        {userID, name, foldCase(name), email, hash});
    // The insert leaves the number out, so it is found through the new user id, inside the same
    // transaction.
    const AccountNumber number = identify(transaction, userID);
    transaction.commit();
    return {number, userID, name};
}

Account Accounts::signIn(const Credentials& credentials) {
    const Proof proof = prove(credentials);
    Transaction transaction(database_);
    accept(transaction, proof);
    // Needed for a sign-in too, because accept may have written a reminder's hash to the account.
    transaction.commit();
    return proof.account;
}

void Accounts::rename(const Credentials& credentials, const std::string& newName) {
    // Comes before prove, so that an unusable name costs no hashing.
    checkUserName(newName);
    const Proof proof = prove(credentials);
    Transaction transaction(database_);
    checkNameIsFree(transaction, newName, proof.account.number);
    accept(transaction, proof);
    transaction.run("UPDATE accounts SET name = ?, folded_name = ? WHERE number = ?",
                    {newName, foldCase(newName), proof.account.number});
    transaction.commit();
}

void Accounts::changePassword(const Credentials& credentials, const std::string& newPassword) {
    checkPassword(newPassword);
    const Proof proof = prove(credentials);
    const std::string hash = hashPassword(newPassword);
    Transaction transaction(database_);
    // Must come before setPassword: accept compares the proof with the stored hash and the pending
    // reminder, and setPassword replaces the one and withdraws the other.
    accept(transaction, proof);
    setPassword(transaction, proof.account.number, hash);
    transaction.commit();
}

// Tries the account's own hash first and a pending reminder's second, so a wrong password costs
// two hashings while a reminder is pending. An unknown name has no candidates and goes straight to
// the throw.
Accounts::Proof Accounts::prove(const Credentials& credentials) {
    for (const Proof& candidate : candidates(credentials.userName)) {
        if (passwordMatches(credentials.password, candidate.hash)) return candidate;
    }
    throw wrongCredentials();
}

// Collects the hashes and lets its transaction end on return, before prove does any hashing.
// Reading only the first row relies on folded names being unique, which create and rename check
// before they write.
std::vector<Accounts::Proof> Accounts::candidates(const std::string& userName) {
    Transaction transaction(database_);
    const auto rows =
        transaction.run("SELECT number, user_id, name, password_hash FROM accounts WHERE folded_name = ?",
                        {foldCase(userName)});
    if (rows.empty()) return {};
    const Account account{rows[0].integer(0), rows[0].text(1), rows[0].text(2)};
    std::vector<Proof> found{{account, rows[0].text(3)}};
    if (const auto hash = reminders_.pendingHash(transaction, account.number))
        found.push_back({account, *hash});
    return found;
}

// The account may have changed while the password was being hashed, so the proof is held against it again.
void Accounts::accept(Transaction& transaction, const Proof& proof) {
    const AccountNumber account = proof.account.number;
    const auto current = transaction.run("SELECT password_hash FROM accounts WHERE number = ?", {account});
    // The account's own password leaves a pending reminder as it is. at(0) throws when the account
    // no longer exists.
    if (current.at(0).text(0) == proof.hash) return;
    // An empty optional equals no hash, so a reminder that has expired or been withdrawn since
    // prove is refused as well.
    if (reminders_.pendingHash(transaction, account) != proof.hash) throw wrongCredentials();
    setPassword(transaction, account, proof.hash);
}

// The two steps belong together: a reminder left pending would still work as a second password
// after the change.
void Accounts::setPassword(Transaction& transaction, AccountNumber account, const std::string& hash) {
    transaction.run("UPDATE accounts SET password_hash = ? WHERE number = ?", {hash, account});
    reminders_.withdraw(transaction, account);
}

}  // namespace brambleroo::server
