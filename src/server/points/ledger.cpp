#include "server/points/ledger.h"

#include <charconv>

#include "server/refusal.h"

namespace brambleroo::server {
namespace {

constexpr std::chrono::hours day{24};

std::int64_t parseCost(std::string_view text) {
    std::int64_t cost = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), cost);
    if (error != std::errc{} || end != text.end() || cost <= 0)
        throw Refusal("That is not a number of points");
    return cost;
}

}  // namespace

Balance balanceOf(Transaction& transaction, AccountNumber account) {
    const Row row =
        transaction.run("SELECT total_xp, current_xp FROM accounts WHERE number = ?", {account}).at(0);
    return {row.integer(0), row.integer(1)};
}

void spend(Transaction& transaction, AccountNumber account, const std::string& cost) {
    const std::int64_t points = parseCost(cost);
    if (points > balanceOf(transaction, account).currentXP) throw Refusal("Not enough points");
    transaction.run("UPDATE accounts SET current_xp = current_xp - ? WHERE number = ?", {points, account});
}

bool isAvailable(Transaction& transaction, AccountNumber account, const Award& award,
                 std::chrono::milliseconds now) {
    if (award.repeat == Repeat::always) return true;
    const auto grants =
        transaction.run("SELECT granted_at FROM grants WHERE account = ? AND game = ? AND award = ?",
                        {account, award.gameID, award.awardID});
    if (grants.empty()) return true;
    return award.repeat == Repeat::daily && now >= std::chrono::milliseconds(grants[0].integer(0)) + day;
}

void grant(Transaction& transaction, AccountNumber account, const Award& award,
           std::chrono::milliseconds now) {
    if (!isAvailable(transaction, account, award, now)) throw Refusal("Already redeemed");
    if (award.repeat != Repeat::always) {
        transaction.run("REPLACE INTO grants VALUES (?, ?, ?, ?)",
                        {account, award.gameID, award.awardID, now.count()});
    }
    transaction.run(
        "UPDATE accounts SET total_xp = total_xp + ?1, current_xp = current_xp + ?1 WHERE number = ?2",
        {award.points, account});
}

}  // namespace brambleroo::server
