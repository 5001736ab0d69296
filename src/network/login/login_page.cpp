#include "network/login/login_page.h"

namespace brambleroo {

LoginPage::LoginPage(Node& parent, Platform& platform, ServerLink& link, SavedLogin& login, GameSync& sync,
                     Listener listener)
    : Node(parent, "loginPage"),
      platform_(platform),
      link_(link),
      login_(login),
      sync_(sync),
      listener_(std::move(listener)),
      mastheadDownload_(link.fetchPicture("General/Pibbit_Masthead.png",
                                          [this](PicturePtr picture) { activate(std::move(picture)); })) {}

void LoginPage::activate(PicturePtr masthead) {
    listener_.built();
    panel_.emplace(*this, platform_, std::move(masthead));
    forms_.emplace(*panel_, link_, login_, sync_,
                   [this](const LoginReply& account) { mainPageActivate(account); });
}

void LoginPage::mainPageActivate(const LoginReply&) {
    panel_->slideAway([this] { mainPageReadyGo(); });
}

void LoginPage::mainPageReadyGo() {
    panel_->hideGroups();
}

}  // namespace brambleroo
