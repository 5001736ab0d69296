/*
 * Sends award requests to the server and turns the answers into banners and toasts. earnPoints and
 * earnBaselinePoints share one request, which passes an answer on only if it succeeded, and differ
 * in how they show it. A call for a baseline award also moves a counter on, whatever the server
 * says, and that counter decides when a login alert or a push picture is due.
 */
#include "network/account/awards.h"

#include "platform/core/trace.h"
#include "protocol/text.h"

namespace brambleroo {
namespace {

constexpr int mostPrompts = 3;

// The game knows five awards; a list of many more is no list of them, and is read as none.
constexpr std::size_t mostAwardAmounts = 100;

// The list begins with award 0, which the game never adds up itself.
void takeAmounts(const std::vector<std::string>& amounts, GameState& state) {
    // A short list leaves the later awards as they were: four entries set awards 1 to 3. An entry
    // that cannot be read as a number sets 0.
    for (std::size_t id = 1; id < amounts.size() && id <= state.awardAmounts.size(); ++id) {
        state.awardAmount(static_cast<int>(id)) =
            protocol::toInteger(protocol::parseNumber(amounts[id]).value_or(0));
    }
}

}  // namespace

void Awards::updatePointAwards(const std::string& gameID, GameState& state) {
    // The handler holds `state` by reference, so it has to stay alive while the call is pending.
    requests_.add(
        link_.call(protocol::script::newAmounts, {{"gameID", gameID}}, [&state](const ServerReply& reply) {
            const auto amounts = protocol::splitAtMost(reply.text("awardAmounts"), mostAwardAmounts);
            if (amounts) takeAmounts(*amounts, state);
        }));
}

void Awards::earnPoints(const Award& award) {
    request(award, &Awards::showAward);
}

void Awards::earnBaselinePoints(const Award& award) {
    if (link_.hasInternet() && login_.loggedIn()) request(award, &Awards::showBaselineAward);
    advanceCycle();
}

void Awards::request(const Award& award, void (Awards::*onGranted)(const ServerReply&)) {
    const protocol::Form variables{
        {"userID", award.userID}, {"gameID", award.gameID}, {"awardID", award.awardID}};
    requests_.add(
        link_.call(protocol::script::gameTransaction, variables, [this, onGranted](const ServerReply& reply) {
            if (succeeded(reply)) (this->*onGranted)(reply);
        }));
}

void Awards::showAward(const ServerReply& reply) {
    // Anything but a plain false goes to showLevelUp, which raises its banner only for true. A
    // level-up thus takes the place of the points banner, and an unexpected flag shows neither.
    if (reply.find("levelUpFlag") != protocol::flagText(false)) return showLevelUp(reply);
    popUps_.raiseBanner(
        {BannerKind::earnPoints, reply.text("awardAmount"), reply.text("awardText"), reply.text("gameID")});
}

void Awards::showBaselineAward(const ServerReply& reply) {
    popUps_.raiseToast();
    showLevelUp(reply);
}

void Awards::showLevelUp(const ServerReply& reply) {
    if (reply.find("levelUpFlag") != protocol::flagText(true)) return;
    popUps_.raiseBanner(
        {BannerKind::levelUp, reply.text("rank"), reply.text("rankName"), reply.text("gameID")});
}

// The count is 0 only once in a launch: every later pass begins at 1.
void Awards::advanceCycle() {
    if (cycle_ == options_.promptCycle && promptCounter_ < mostPrompts) {
        // The turn is used up even when promptLogin raises no alert.
        ++promptCounter_;
        promptLogin();
    }
    // Tested before the count moves on: with a period of 5 and a pushCycle of 3, the picture is
    // due at calls 4, 9 and 14.
    if (cycle_ == options_.pushCycle) showPushNotification();
    if (cycle_ == options_.period) cycle_ = 0;
    ++cycle_;
}

void Awards::promptLogin() {
    if (link_.hasInternet() && !login_.loggedIn()) popUps_.raiseAlert(AlertKind::login);
}

void Awards::showPushNotification() {
    trace("Trying to show push Notification");
    if (link_.hasInternet()) popUps_.raisePushPicture(link_, login_);
}

}  // namespace brambleroo
