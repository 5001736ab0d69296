/*
 * Builds and places the controls of the three forms. The constants and two small helpers turn left
 * edges and widths into input areas and button looks, and LoginGroup gives each form its showing
 * and fading. Within a form the buttons must be declared before the fields, since each field takes
 * the button that its Enter key presses. Apart from that key nothing is wired up here; the panel
 * and the forms arm the buttons.
 */
#include "network/login/login_groups.h"

namespace brambleroo {
namespace {

using namespace look;

constexpr Motion fading{Property::alpha, 1, 0, 0.75};
constexpr double labelSize = 40;
// A label's place follows from its input: an input at 40, 232 has its label at 52, 186.
constexpr double labelAboveInput = 46;
constexpr double labelIndent = 12;
constexpr double inputHeight = 66;
constexpr TextStyle messageStyle = bold(40, accent, Align::center);

// All that follows is measured from the panel's corner.
constexpr double singleRowY = 232;
// The rows leave room for the lower labels. An upper input ends at 210 + 66 = 276, and the label
// below it starts at 330 - 46 = 284.
constexpr double upperRowY = 210;
constexpr double lowerRowY = 330;
// Fits between a single row, which ends at 232 + 66 = 298, and the buttons, which start at 456 -
// 40 = 416: the message fills 314 to 398.
constexpr Point messagePlace{40, 314};
constexpr Size messageSize{1364, 84};

constexpr Rect input(double x, double y, double width) {
    return {x, y, width, inputHeight};
}

// Takes the left edge, as input does, and works out the centre that ButtonLook wants. An x of 40
// and a width of 300 give a centre of 190 and a right edge of 340.
constexpr ButtonLook button(std::string_view caption, double x, double width) {
    return {.center = {x + width / 2, 456}, .size = {width, 80}, .caption = caption};
}

}  // namespace

// Enter goes through the button's own click signal, so it does nothing while the button is
// disarmed. The button is captured by reference and must outlive the field.
LoginField::LoginField(Node& parent, std::string name, Platform& platform, std::string_view label,
                       const Rect& area, Pressable& submit, Typed typed)
    : label_(parent, {area.x + labelIndent, area.y - labelAboveInput}, bold(labelSize), {}, label),
      input_(parent, std::move(name), platform, area, typed),
      enter_(input_.submitted.connect([&submit] { submit.click(); })) {}

LoginGroup::LoginGroup(Node& parent, std::string name, Timeline& timeline)
    : Node(parent, std::move(name)), fade_(timeline, *this, fading) {
    fadesAsOne = true;
}

// The fade is stopped first, or it would go on changing alpha. Alpha is then set back to 1,
// because a finished fade leaves it at 0 and the form would stay unseen when next shown.
void LoginGroup::show(bool shown) {
    fade_.stop();
    visible = shown;
    alpha = 1;
}

// Buttons and inputs both run from 40 to 1404 with gaps of 32: the inputs cover 40 to 706 and 738
// to 1404.
SignInGroup::SignInGroup(Node& parent, Platform& platform)
    : LoginGroup(parent, "loginPageUISprite", platform.timeline),
      signIn(*this, "loginPageLoginButton", platform.timeline, button("SIGN IN", 40, 300)),
      createAccount(*this, "loginPageCreateNewUserSprite", platform.timeline,
                    button("CREATE ACCOUNT", 372, 470)),
      forgotPassword(*this, "loginPageForgotUsernameSprite", platform.timeline,
                     button("FORGOT PASSWORD?", 874, 530)),
      userName(*this, "loginPageUsernameTextInput", platform, "USERNAME:", input(40, singleRowY, 666),
               signIn),
      password(*this, "loginPagePasswordTextInput", platform, "PASSWORD:", input(738, singleRowY, 666),
               signIn, Typed::masked),
      message(*this, messagePlace, messageStyle, oneLine(messageSize.width, messageSize.height)) {}

// Two columns of 500, at 40 and 572, hold the inputs and the buttons. The message stands in a
// third column from 1096, narrow enough to need a paragraph where the sign-in form has one line.
CreateAccountGroup::CreateAccountGroup(Node& parent, Platform& platform)
    : LoginGroup(parent, "loginCreateAccountUISprite", platform.timeline),
      back(*this, "loginPageNewUserBackButton", platform.timeline, button("BACK", 40, 500)),
      registerUser(*this, "loginPageNewUserSprite", platform.timeline, button("REGISTER", 572, 500)),
      email(*this, "loginPageNewUserEmailTextInput", platform, "EMAIL:", input(40, upperRowY, 500),
            registerUser),
      userName(*this, "loginPageNewUserUsernameTextInput", platform, "USERNAME:", input(572, upperRowY, 500),
               registerUser),
      password(*this, "loginPageNewUserPasswordTextInput", platform, "PASSWORD:", input(40, lowerRowY, 500),
               registerUser, Typed::masked),
      retypedPassword(*this, "loginPageNewUserPasswordRetypeTextInput", platform,
                      "RE-TYPE PASSWORD:", input(572, lowerRowY, 500), registerUser, Typed::masked),
      message(*this, {1096, 180}, messageStyle, paragraph(324, 240)),
      termsOfUse(*this, {1096, 414}, bold(30, accent, Align::center), oneLine(324, 84)) {
    // The label's constructor is given no name, so it is set here. The click on it is connected by
    // LoginPanel.
    termsOfUse.name = "loginPageTermsOfUse";
    termsOfUse.setHtml("<u>Terms of Use</u>");
}

// The input and the pair of buttons share the edges 272 and 1172, which centres them on 722, the
// middle of the sign-in form's row.
ForgotPasswordGroup::ForgotPasswordGroup(Node& parent, Platform& platform)
    : LoginGroup(parent, "loginForgotPasswordUISprite", platform.timeline),
      back(*this, "loginPageForgotPasswordBackButton", platform.timeline, button("BACK", 272, 300)),
      requestPassword(*this, "loginPageForgotPasswordSendEmailSprite", platform.timeline,
                      button("REQUEST PASSWORD", 604, 568)),
      email(*this, "loginForgotPasswordEmailTextInput", platform, "EMAIL:", input(272, singleRowY, 900),
            requestPassword),
      message(*this, messagePlace, messageStyle, paragraph(messageSize.width, messageSize.height)) {}

}  // namespace brambleroo
