/*
 * Holds the three forms under the masthead and lets one of them take the place of another. A
 * switch fades the old form out and then calls showOnly, which also resets the faded one for its
 * next use. slideAway ends the panel's input and moves it to its final place.
 */
#include "network/login/login_panel.h"

namespace brambleroo {
namespace {

using namespace look;

// As long as the fade of a form, so the sign-in form has faded by the time the panel arrives.
constexpr double slideSeconds = 0.75;

}  // namespace

LoginPanel::LoginPanel(Node& parent, Platform& platform, PicturePtr mastheadPicture)
    : Panel(parent, {0, 0, mastheadPanelSize.width, mastheadPanelSize.height}),
      masthead(*this, std::move(mastheadPicture)),
      signInGroup(*this, platform),
      createAccountGroup(*this, platform),
      forgotPasswordGroup(*this, platform),
      slideX_(platform.timeline, *this,
              {Property::x, mastheadPanelStart.x, mastheadPanelEnd.x, slideSeconds}),
      slideY_(platform.timeline, *this,
              {Property::y, mastheadPanelStart.y, mastheadPanelEnd.y, slideSeconds}),
      termsClick_(createAccountGroup.termsOfUse.clicked.connect(
          [&platform] { platform.browser.open(platform.settings.termsOfUseAddress); })) {
    name = "loginPageMastHeadSprite";
    moveTo(mastheadPanelStart);
    masthead.moveTo(mastheadPicturePlace);
    // These two start the fade with the click, while the back buttons wait until they have shrunk.
    signInGroup.createAccount.arm({.atClick = switching(signInGroup, createAccountGroup)});
    signInGroup.forgotPassword.arm({.atClick = switching(signInGroup, forgotPasswordGroup)});
    createAccountGroup.back.arm({.afterShrink = switching(createAccountGroup, signInGroup)});
    forgotPasswordGroup.back.arm({.afterShrink = switching(forgotPasswordGroup, signInGroup)});
    showOnly(&signInGroup);
}

void LoginPanel::slideAway(std::function<void()> whenThere) {
    takesPointer = false;
    // An input may still have the focus, and with it the Enter key.
    signInGroup.signIn.disarm();
    createAccountGroup.registerUser.disarm();
    forgotPasswordGroup.requestPassword.disarm();
    signInGroup.fadeOut();
    // Both axes take the same time, so one callback is enough to report the arrival.
    slideX_.start();
    slideY_.start(std::move(whenThere));
}

// The returned step refers to the panel and its groups, so it must not outlive them. The new form
// appears only when the old one has faded fully.
std::function<void()> LoginPanel::switching(LoginGroup& from, LoginGroup& to) {
    return [this, &from, &to] { from.fadeOut([this, &to] { showOnly(&to); }); };
}

// Null matches no group and so hides all three.
void LoginPanel::showOnly(const LoginGroup* shown) {
    const std::array<LoginGroup*, 3> groups{&signInGroup, &createAccountGroup, &forgotPasswordGroup};
    for (LoginGroup* group : groups) group->show(group == shown);
}

}  // namespace brambleroo
