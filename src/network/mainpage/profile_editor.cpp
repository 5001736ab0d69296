/*
 * Stacks two cards and a sign-out control, and turns what is typed into requests. Each submit
 * method copies the input, builds a form, and hands the card a function that updates the saved
 * login. That function refers to the login and not to the editor, so it can outlive the editor. A
 * rename also passes whenRenamed_ on; signing out is left to the context's logoutAlert.
 */
#include "network/mainpage/profile_editor.h"

#include <array>

namespace brambleroo {
namespace {

constexpr Point editorPlace{18, 690};
constexpr double cardGap = 10;
// Centered on the control's origin, so its x and y are the corner where the caption starts.
constexpr Rect signOutArea = look::centered({340, 96});

constexpr std::array usernameFields{
    ChangeField{"editPageChangeUsernameTextInput", "New Username", look::Typed::plain}};
constexpr ChangeCardLook usernameLook{"CHANGE USERNAME", usernameFields, 1, 290,
                                      "editPageFirstShapeSubmitButtonSprite"};

// Positions in passwordFields, used as the argument of typed(). Both must keep the same order, or
// the wrong input is sent as the old password.
enum PasswordField : std::size_t { oldPassword, newPassword, retypedPassword };
constexpr std::array passwordFields{
    ChangeField{"editPageOldPasswordTextInput", "Old Password", look::Typed::masked},
    ChangeField{"editPageChangePasswordTextInput", "New Password", look::Typed::masked},
    ChangeField{"editPageChangePasswordRetypeTextInput", "Re-type New Password", look::Typed::masked},
};

// The landscape card is lower, 430 against 560.
constexpr ChangeCardLook passwordLook(bool landscape) {
    return {"CHANGE PASSWORD", passwordFields, landscape ? 2U : 1U, landscape ? 430.0 : 560.0,
            "editPageSecondShapeSubmitButtonSprite"};
}

}  // namespace

ProfileEditor::ProfileEditor(Node& page, const MainPageContext& context, std::function<void()> whenRenamed)
    : FadingView(page, "editPageSprite", context.platform.timeline),
      savedLogin_(context.savedLogin),
      whenRenamed_(std::move(whenRenamed)),
      usernameCard_(*this, context, usernameLook, [this] { submitChangeUsername(); }),
      passwordCard_(*this, context, passwordLook(context.options.landscape()),
                    [this] { submitChangePassword(); }),
      signOut_(*this, "editPageLogoutSprite", context.platform.timeline, pageEasing),
      signOutCaption_(signOut_, {signOutArea.x, signOutArea.y}, look::bold(60, look::accent, Align::center),
                      look::oneLine(signOutArea.width, signOutArea.height), "Sign Out") {
    moveTo(editorPlace);
    // 290 + 10 puts the second card at 300. This comes before bounds() is read, since the sign-out
    // control is placed from the card's final position.
    passwordCard_.y = usernameLook.height + cardGap;
    const Rect lastCard = passwordCard_.bounds();
    // The control is placed by its center, hence the gap of 10 and then 48, half its height.
    signOut_.moveTo({lastCard.center().x, lastCard.bottom() + cardGap + signOutArea.height / 2});
    signOut_.arm({.afterShrink = context.logoutAlert});
}

// Runs as the closing fade starts, not when it ends, so the typed passwords do not wait for the
// fade.
void ProfileEditor::tidyUp() {
    usernameCard_.clear();
    passwordCard_.clear();
}

// Both changes save what was sent: by the time of the reply the inputs may hold something else, or nothing,
// and the editor may have gone. They are saved only to the account that asked, which may have signed out.
void ProfileEditor::submitChangeUsername() {
    const std::string newName = usernameCard_.typed(0);
    const protocol::Form change{{"userName", savedLogin_.savedUsername()},
                                {"password", savedLogin_.savedPassword()},
                                {"newUserName", newName}};
    // The user ID is copied now and compared at the reply: if another account has signed in
    // meanwhile, the IDs differ and its saved name is left alone.
    const auto keep = [&login = savedLogin_, user = savedLogin_.savedUserID(), newName] {
        if (login.savedUserID() == user) login.setUsername(newName);
    };
    // The last function does use the editor, so it is kept apart from the one that saves.
    usernameCard_.send(change, keep, [this] { whenRenamed_(); });
}

void ProfileEditor::submitChangePassword() {
    const std::string password = passwordCard_.typed(newPassword);
    // Checked before a form is built, so a mismatch sends nothing and leaves the saved login as it
    // was.
    if (password != passwordCard_.typed(retypedPassword))
        return passwordCard_.showStatus("PASSWORDS MUST MATCH");
    const protocol::Form change{{"userName", savedLogin_.savedUsername()},
                                {"password", passwordCard_.typed(oldPassword)},
                                {"newPassword", password}};
    // No further function is passed: the page shows no password, so there is nothing to refresh.
    passwordCard_.send(change, [&login = savedLogin_, user = savedLogin_.savedUserID(), password] {
        if (login.savedUserID() == user) login.setPassword(password);
    });
}

}  // namespace brambleroo
