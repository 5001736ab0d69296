/*
 * Runs the page of social awards by feeding three sources into one rule and redrawing the rows
 * from it. The profile brings the award flags, the Facebook status brings the link state, and the
 * coin and the list of amounts arrive separately in either order. Every change to the rule ends in
 * updateEarnPointsRows, which sets the looks of the rows and arms or disarms their buttons
 * together.
 */
#include "network/mainpage/earn_points_page.h"

#include "protocol/arcade.h"
#include "protocol/text.h"

namespace brambleroo {
namespace {

constexpr ScrollRange landscapeRange{30, 1040, 700};
constexpr ScrollRange portraitRange{530, 1240, 860};

// There are five social awards; a list of many more is read as no list.
constexpr std::size_t mostAmounts = 100;

}  // namespace

// The award rows start at 1 because the link row takes place 0. The scroller's function holds a
// reference to the options and reads the orientation at each call, so the options must outlive the
// page.
EarnPointsPage::EarnPointsPage(Node& page, const MainPageContext& context, const LoginReply& profile)
    : FadingView(page, "earnPointsPageSprite", context.platform.timeline),
      socialWrapper_(context.socialWrapper),
      posts_(context),
      linkRow_(*this, 0, "linkFacebook", context.platform.timeline),
      awardRows_(makeArray<socialAwardCount>([&](std::size_t row) {
          return AwardRow(*this, row + 1, awardKinds[row], context.platform.timeline);
      })),
      scroller_(*this, page, context.platform.pointers, [&options = context.options] {
          return options.landscape() ? landscapeRange : portraitRange;
      }) {
    // downloads_ is the last member and so is destroyed first, ahead of the rows that these
    // callbacks use.
    downloads_.add(context.link.call(protocol::script::socialMediaPoints,
                                     {{"gameID", protocol::socialGameID}},
                                     [this](const ServerReply& reply) { textComplete(reply); }));
    fetchIcon(context.link, "General/FacebookIcon.png", true);
    fetchIcon(context.link, "General/TwitterIcon.png", false);
    linkRow_.button().arm({.afterShrink = [this] { posts_.toggleFacebookLink(); }});
    showProfile(profile);
}

void EarnPointsPage::setCoin(const PicturePtr& coin) {
    for (AwardRow& row : awardRows_) row.setCoin(coin);
    coinAndTextLoaded();
}

void EarnPointsPage::suspend() {
    // Suspension leaves the rows looking as they did; only acts takes it into account, so the
    // award buttons are disarmed.
    rule_.earnRowsSuspended = true;
    updateEarnPointsRows();
}

void EarnPointsPage::showProfile(const LoginReply& profile) {
    // The order must match awardKinds, since flags are looked up by row: the tweet's flag is
    // third, for row 2.
    rule_.socialAwardFlags = {profile.fbInviteFlag, profile.fbPostFlag, profile.twitterPostFlag,
                              profile.likedArcadeFlag, profile.likedQuillomarFlag};
    rule_.earnRowsSuspended = false;
    updateEarnPointsRows();
}

void EarnPointsPage::showLink(FacebookStatus status) {
    // Any status other than login counts as not linked.
    if (status == FacebookStatus::login) {
        rule_.link();
    } else {
        rule_.socialLinkState = LinkState::notLinked;
    }
    updateEarnPointsRows();
}

void EarnPointsPage::fetchIcon(ServerLink& link, const std::string& path, bool facebook) {
    downloads_.add(link.fetchPicture(path, [this, facebook](const PicturePtr& icon) {
        // The Facebook icon goes to the link row and award rows 0, 1, 3 and 4, the other one to
        // row 2.
        if (facebook) linkRow_.setPicture(icon);
        for (std::size_t row = 0; row < socialAwardCount; ++row) {
            if (awardKinds[row].onFacebook == facebook) awardRows_[row].setPicture(icon);
        }
    }));
}

void EarnPointsPage::textComplete(const ServerReply& reply) {
    const std::optional<std::string> text = reply.find("awardAmount");
    auto amounts = text ? protocol::splitAtMost(*text, mostAmounts) : std::nullopt;
    // Without a usable list the counter stays as it is, so this reply does not complete the pair.
    if (!amounts) return;
    earnPointsTextArray_ = std::move(*amounts);
    coinAndTextLoaded();
}

void EarnPointsPage::coinAndTextLoaded() {
    // The first of the two arrivals stops here; the second fills in the amounts and checks the
    // link, whichever it is.
    if (++loadedItem_ < 2) return;
    for (std::size_t row = 0; row < socialAwardCount; ++row) {
        awardRows_[row].setAmount(protocol::elementOrEmpty(earnPointsTextArray_, row));
    }
    rule_.socialLinkState = socialWrapper_.checkloggedInFacebook() ? LinkState::linked : LinkState::notLinked;
    updateEarnPointsRows();
}

void EarnPointsPage::updateEarnPointsRows() {
    if (rule_.socialLinkState == LinkState::linked) {
        linkRow_.setTexts("UNLINK FACEBOOK", "UNLINK");
    } else {
        linkRow_.setTexts("LINK TO FACEBOOK", "LINK");
    }
    for (std::size_t row = 0; row < socialAwardCount; ++row) updateAwardRow(row);
}

void EarnPointsPage::updateAwardRow(std::size_t row) {
    awardRows_[row].show(rule_.stateOf(row));
    look::Pressable& button = awardRows_[row].button();
    // Checked anew at each update, so a button armed earlier is disarmed as soon as its award is
    // redeemed, suspended or in need of the link.
    if (rule_.acts(row)) {
        button.arm({.afterShrink = [this, row] { posts_.perform(awardKinds[row].action); }});
    } else {
        button.disarm();
    }
}

}  // namespace brambleroo
