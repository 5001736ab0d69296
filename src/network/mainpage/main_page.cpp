/*
 * Builds the page's views and runs its start in steps: the coin is fetched or given up, the strip
 * then creates its boxes, and becomeReady opens the way to the profile editor and refreshes the
 * points. Later refreshes follow a rename or a Facebook login, and take the same path through
 * updatePointCount and showRefreshed.
 */
#include "network/mainpage/main_page.h"

#include "protocol/arcade.h"

namespace brambleroo {

// The order of the members matters: context_ comes first because the views read it, and views_
// follows the nodes it refers to. fetchCoin comes last, when all that its handlers use exists.
MainPage::MainPage(Node& parent, MainPageContext context, const LoginReply& profile)
    : Node(parent, "mainPage"),
      context_(std::move(context)),
      earnPage_(*this, context_, profile),
      strip_(*this, context_, profile, [this] { becomeReady(); }),
      header_(*this, context_, profile),
      ticker_(*this, context_),
      editor_(*this, context_, [this] { updatePointCount(); }),
      exitButton_(*this, context_.platform.timeline, context_.exitButtonImage),
      views_(context_.platform.timeline, {header_, ticker_, strip_, earnPage_, editor_}),
      coinPatience_(context_.platform.timeline, downloadPatience) {
    exitButton_.armOnce({.afterRegrow = context_.closeOverlay});
    fetchCoin();
}

void MainPage::updatePointCount() {
    // Suspended before the request goes out. A failed reply changes nothing, so the suspension
    // then lasts until a later refresh succeeds.
    earnPage_.suspend();
    const SavedLogin& login = context_.savedLogin;
    refreshes_.add(context_.link.call(
        protocol::script::login, {{"userName", login.savedUsername()}, {"password", login.savedPassword()}},
        [this](const ServerReply& reply) { showRefreshed(reply); }));
}

void MainPage::updateFacebookAuthenicated(FacebookStatus status) {
    earnPage_.showLink(status);
    if (status == FacebookStatus::login) updatePointCount();
}

// The boxes wait for the coin, which they share, but can do without it.
void MainPage::fetchCoin() {
    // Serves both a failed download and one that outlasts downloadPatience.
    const auto goWithout = [this] { pibbitCoinLoaded(nullptr); };
    coinDownload_ = context_.link.fetchPicture(
        "General/XPcoin.png", [this](const PicturePtr& coin) { pibbitCoinLoaded(coin); }, goWithout);
    coinPatience_.start(goWithout);
}

void MainPage::pibbitCoinLoaded(const PicturePtr& coinOrNone) {
    // Whichever comes first, picture, failure or timeout, calls off the others; otherwise the
    // boxes could be created twice.
    coinPatience_.stop();
    coinDownload_.reset();
    if (coinOrNone) {
        header_.setCoin(coinOrNone);
        ticker_.setCoin(coinOrNone);
        earnPage_.setCoin(coinOrNone);
    }
    strip_.createBoxes(coinOrNone);
}

void MainPage::becomeReady() {
    views_.armEditProfile();
    updatePointCount();
}

void MainPage::showRefreshed(const ServerReply& reply) {
    if (!succeeded(reply)) return;
    const LoginReply profile = LoginReply::read(reply);
    header_.showProfile(profile);
    earnPage_.showProfile(profile);
}

}  // namespace brambleroo
