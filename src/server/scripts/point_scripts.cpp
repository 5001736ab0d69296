#include "protocol/text.h"
#include "server/points/ledger.h"
#include "server/points/ranks.h"
#include "server/points/social_awards.h"
#include "server/scripts/scripts.h"

namespace brambleroo::server::scripts {
namespace {

using protocol::Form;

std::string amountsOf(const std::vector<Award>& awards) {
    std::vector<std::string> amounts;
    for (const Award& award : awards) amounts.push_back(std::to_string(award.points));
    return protocol::joinList(amounts);
}

Form awardReply(const Award& award, std::int64_t totalXPBefore) {
    const Rank& rank = rankFor(totalXPBefore + award.points);
    return {
        {"result", protocol::result::success},
        {"awardAmount", std::to_string(award.points)},
        {"awardText", award.text},
        {"levelUpFlag", protocol::flagText(rank.number > rankFor(totalXPBefore).number)},
        {"rank", std::to_string(rank.number)},
        {"rankName", rank.name},
        {"gameID", award.gameID},
    };
}

Form earnPoints(const Arcade& arcade, const std::string& userID, const Award& award) {
    Transaction transaction(arcade.database);
    const AccountNumber account = identify(transaction, userID);
    const Balance before = balanceOf(transaction, account);
    grant(transaction, account, award, arcade.clock());
    transaction.commit();
    return awardReply(award, before.totalXP);
}

Form spendPoints(const Arcade& arcade, const std::string& userID, const std::string& cost) {
    Transaction transaction(arcade.database);
    spend(transaction, identify(transaction, userID), cost);
    transaction.commit();
    return success();
}

}  // namespace

Form newAmounts(const Arcade& arcade, const Variables& variables) {
    return {{"awardAmounts", amountsOf(arcade.catalogue.awards(variables["gameID"]))}};
}

Form socialMediaPoints(const Arcade& arcade, const Variables& variables) {
    return {{"awardAmount", amountsOf(arcade.catalogue.awards(variables["gameID"]))}};
}

Form gameTransaction(const Arcade& arcade, const Variables& variables) {
    const std::string userID = variables["userID"];
    if (variables.oneOf({"awardID", "pointCost"}) == "pointCost") {
        return spendPoints(arcade, userID, variables["pointCost"]);
    }
    return earnPoints(arcade, userID, arcade.catalogue.award(variables["gameID"], variables["awardID"]));
}

// Only acknowledged. The update carries the device's time and can overtake its own award, so the flags of a
// sign-in follow the grant instead.
Form updateSocialMedia(const Arcade& arcade, const Variables& variables) {
    std::vector<std::string> statusKeys;
    for (const SocialAction& action : socialActions) statusKeys.push_back(action.statusKey);
    variables.oneOf(statusKeys);
    Transaction transaction(arcade.database);
    identify(transaction, variables["userID"]);
    return success();
}

}  // namespace brambleroo::server::scripts
