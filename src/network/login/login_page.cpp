/*
 * Leads the player from the masthead's download to the main page, each step started by the
 * callback of the one before. The panel and its forms are built when the picture arrives. A
 * sign-in builds the main page hidden and slides the panel away, and the end of the slide fades
 * the main page in.
 */
#include "network/login/login_page.h"

#include "network/mainpage/main_page.h"

namespace brambleroo {
namespace {

constexpr Motion fadingIn{Property::alpha, 0, 1, 0.75};

}  // namespace

LoginPage::LoginPage(Node& parent, MainPageContext context, GameSync& sync, Listener listener)
    : Node(parent, "loginPage"), context_(std::move(context)), sync_(sync), listener_(std::move(listener)) {
    mastheadDownload_ = context_.link.fetchPicture(
        "General/Pibbit_Masthead.png", [this](PicturePtr picture) { activate(std::move(picture)); });
}

// Defined here because the header only declares MainPage, and unique_ptr needs the complete type
// to delete it.
LoginPage::~LoginPage() = default;

void LoginPage::activate(PicturePtr masthead) {
    listener_.built();
    // Stored in the context first, so that the panel and later the main page get the same picture.
    context_.masthead = std::move(masthead);
    panel_.emplace(*this, context_.platform, context_.masthead);
    // The forms keep references into the panel, so the panel must exist first and be destroyed
    // last. The order of the members sees to the latter.
    forms_.emplace(*panel_, context_.link, context_.savedLogin, sync_,
                   [this](const LoginReply& account) { mainPageActivate(account); });
}

// The main page loads, unseen, while the panel slides to where its header will be.
void LoginPage::mainPageActivate(const LoginReply& account) {
    listener_.handingOver();
    mainPage_ = std::make_unique<MainPage>(*this, context_, account);
    mainPage_->visible = false;
    mainPage_->fadesAsOne = true;
    panel_->slideAway([this] { mainPageReadyGo(); });
}

void LoginPage::mainPageReadyGo() {
    panel_->signInGroup.show(false);
    mainPage_->visible = true;
    mainPageAlphaTween_.emplace(context_.platform.timeline, *mainPage_, fadingIn);
    // Any form still showing is hidden only now, when the main page has reached full strength.
    mainPageAlphaTween_->start([this] { panel_->hideGroups(); });
}

}  // namespace brambleroo
