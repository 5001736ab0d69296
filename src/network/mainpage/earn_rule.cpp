/*
 * Derives a row's state from the Facebook link first and the server's flag second.
 */
#include "network/mainpage/earn_rule.h"

#include "protocol/text.h"

namespace brambleroo {

RowState EarnRule::stateOf(std::size_t row) const {
    // Only notLinked asks for the link; while the state is unchecked, the flag decides.
    if (awardKinds[row].onFacebook && socialLinkState == LinkState::notLinked) return RowState::linkNeeded;
    // Any text but the false flag, even an empty one, counts as available.
    return socialAwardFlags[row] == protocol::flagText(false) ? RowState::redeemed : RowState::available;
}

void EarnRule::link() {
    socialLinkState = LinkState::linked;
    for (std::size_t row = 0; row < socialAwardCount; ++row) {
        if (awardKinds[row].onFacebook) socialAwardFlags[row] = protocol::flagText(true);
    }
}

}  // namespace brambleroo
