#include "network/account/spending.h"

#include "platform/core/trace.h"

namespace brambleroo {
namespace {

constexpr std::chrono::milliseconds timeOut{20000};

}  // namespace

Spending::Spend::Spend(Timeline& timeline) : timeOutTimer(timeline, timeOut) {}

void Spending::spendPoints(const std::string& numOfPoints, const Outcome& outcome) {
    if (!link_.hasInternet()) return report(Ending::noNetwork, outcome);
    // A refused sign-in leaves the login but not the link. Coins bought then would vanish when the account's
    // progress comes back.
    if (!login_.loggedIn() || !root_.linked()) return report(Ending::signedOut, outcome);
    send(numOfPoints, outcome);
}

// Whichever ending comes first takes the spend away, and with it the other two.
void Spending::send(const std::string& numOfPoints, const Outcome& outcome) {
    const auto spend = spends_.emplace(spends_.end(), root_.platform.timeline);
    const auto end = [this, spend, outcome](Ending ending) {
        spends_.erase(spend);
        report(ending, outcome);
    };
    const auto onReply = [end](const ServerReply& reply) {
        trace("result: " + reply.text("result"));
        end(succeeded(reply) ? Ending::paid : Ending::refused);
    };
    const auto onSilence = [end] { end(Ending::noNetwork); };
    spend->request =
        link_.call(protocol::script::gameTransaction,
                   {{"userID", login_.savedUserID()}, {"pointCost", numOfPoints}}, onReply, onSilence);
    spend->timeOutTimer.start(onSilence);
}

void Spending::report(Ending ending, const Outcome& outcome) {
    switch (ending) {
        case Ending::paid: break;
        case Ending::refused: popUps_.raiseAlert(AlertKind::coins); break;
        case Ending::signedOut: popUps_.raiseAlert(AlertKind::login); break;
        case Ending::noNetwork: popUps_.raiseBanner({BannerKind::noNetwork}); break;
    }
    outcome(ending == Ending::paid);
}

}  // namespace brambleroo
