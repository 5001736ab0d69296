/*
 * Turns the three forms into server calls, and the replies into a message or a completed sign-in.
 * A press checks its fields and goes through send, which hands the reply to that form's handler
 * together with the variables that were sent. A successful login or registration then meets in
 * admit, which links the progress, saves the login and calls whenSignedIn_. A saved login takes
 * the same road by filling the fields and pressing the button itself. requests_ holds the open
 * calls, and relinking_ the one change of progress under way.
 */
#include "network/login/login_forms.h"

#include <algorithm>

#include "protocol/text.h"

namespace brambleroo {
namespace {

// Serves for an empty field, for a missing connection and for a refusal by the server.
constexpr std::string_view invalidLogin = "Please enter a valid username and/or password";

// Only empty text counts as unfilled; a single space passes.
bool allFilled(std::initializer_list<const LoginField*> fields) {
    return std::ranges::none_of(fields, [](const LoginField* field) { return field->text().empty(); });
}

// The two sides of the first "@", as the server wants them. Nothing when there is none.
std::optional<protocol::Form> splitAddress(const std::string& address) {
    // "ann@mail" gives email "ann" and email2 "mail".
    const std::vector<std::string> parts = protocol::split(address, '@');
    if (parts.size() < 2) return std::nullopt;
    return protocol::Form{{"email", parts[0]}, {"email2", parts[1]}};
}

// An id must be able to travel in the game's record.
bool isUserID(const std::string& id) {
    return !id.empty() && id != protocol::noUserID && id.find(protocol::listSeparator) == std::string::npos &&
           protocol::canCarry(id);
}

}  // namespace

// The panel, link, login and sync are kept by reference and must outlive the forms. The password
// may arrive before or after this point: the connection catches a late one, and the call at the
// end of the body an early one.
LoginForms::LoginForms(LoginPanel& panel, ServerLink& link, SavedLogin& login, GameSync& sync,
                       std::function<void(const LoginReply&)> whenSignedIn)
    : signIn_(panel.signInGroup),
      newAccount_(panel.createAccountGroup),
      reminder_(panel.forgotPasswordGroup),
      link_(link),
      login_(login),
      sync_(sync),
      whenSignedIn_(std::move(whenSignedIn)),
      passwordArrival_(login.passwordLoaded().connect([this] { userAlreadyLoggedIn(); })) {
    signIn_.signIn.arm({.atClick = [this] { loginPressed(); }});
    newAccount_.registerUser.arm({.atClick = [this] { registerNewUserPressed(); }});
    reminder_.requestPassword.arm({.atClick = [this] { sendEmailPressed(); }});
    userAlreadyLoggedIn();
}

// A password that the keyring gives up late must not replace what the player has begun to type.
void LoginForms::userAlreadyLoggedIn() {
    // Each field is tested by itself, because one typed field is enough to stop. Tested as a pair,
    // a typed name beside an empty password would count as unfilled and be overwritten.
    if (!login_.loggedIn() || allFilled({&signIn_.userName}) || allFilled({&signIn_.password})) return;
    signIn_.userName.setText(login_.savedUsername());
    signIn_.password.setText(login_.savedPassword());
    // Offline, the fields stay filled for a later press, and the player is not met by an error he
    // did nothing to cause.
    if (link_.hasInternet()) loginPressed();
}

void LoginForms::loginPressed() {
    if (!allFilled({&signIn_.userName, &signIn_.password}) || !link_.hasInternet()) {
        return signIn_.message.setText(invalidLogin);
    }
    send(protocol::script::login,
         {{"userName", signIn_.userName.text()}, {"password", signIn_.password.text()}},
         &LoginForms::logincompleteHandler, signIn_.message, "Connecting to server...");
}

// The address supplies the first two variables and the fields the other three. The two passwords
// travel separately, and the text that comes back in the reply is what the player sees.
void LoginForms::registerNewUserPressed() {
    CreateAccountGroup& form = newAccount_;
    std::optional<protocol::Form> variables = splitAddress(form.email.text());
    if (!variables || !allFilled({&form.userName, &form.password, &form.retypedPassword}) ||
        !link_.hasInternet()) {
        return form.message.setText("You must enter a valid Email, Username and Password");
    }
    variables->set("userName", form.userName.text());
    variables->set("password", form.password.text());
    variables->set("password2", form.retypedPassword.text());
    send(protocol::script::newAccount, *variables, &LoginForms::newAccountCompleteHandler, form.message,
         "Checking Username availability...");
}

void LoginForms::sendEmailPressed() {
    const std::optional<protocol::Form> address = splitAddress(reminder_.email.text());
    if (!address) return reminder_.message.setText("Please enter a valid email address");
    send(protocol::script::forgotPassword, *address, &LoginForms::sendEmailCompleteHandler, reminder_.message,
         "");
}

void LoginForms::send(std::string_view script, const protocol::Form& variables, ReplyHandler onReply,
                      TextField& message, std::string_view waitingText) {
    // Tested before the waiting text is set, so a refused text leaves its explanation on show and
    // no call is made.
    if (!canCarryAll(variables)) return message.setText(uncarriableTextMessage);
    message.setText(waitingText);
    // The variables are copied into the callback. The handler thus gets what was sent, even if the
    // player has edited the fields since.
    requests_.add(link_.call(script, variables, [this, onReply, variables](const ServerReply& reply) {
        (this->*onReply)(variables, reply);
    }));
}

// A missing answer changes only the message. A refusal also surrenders the progress, and the
// assignment to relinking_ takes the place of any linking still under way.
void LoginForms::logincompleteHandler(const protocol::Form& sent, const ServerReply& reply) {
    if (succeeded(reply)) return admit(sent, LoginReply::read(reply), signIn_.message);
    if (!answered(reply)) return signIn_.message.setText(unansweredMessage);
    signIn_.message.setText(invalidLogin);
    relinking_ = sync_.surrenderProgress([](bool) {});
}

void LoginForms::newAccountCompleteHandler(const protocol::Form& sent, const ServerReply& reply) {
    if (!answered(reply)) return newAccount_.message.setText(unansweredMessage);
    // The server's own wording is shown for success and refusal alike. It goes in before admit,
    // which may replace it with an error.
    newAccount_.message.setText(reply.text("result"));
    if (succeeded(reply)) admit(sent, LoginReply::read(reply), newAccount_.message);
}

void LoginForms::sendEmailCompleteHandler(const protocol::Form&, const ServerReply& reply) {
    reminder_.message.setText(succeeded(reply) ? "Email sent!" : "Email not found");
}

void LoginForms::admit(const protocol::Form& sent, const LoginReply& account, TextField& message) {
    // An unusable id stops here, before any request is dropped or any progress linked.
    if (!isUserID(account.userID)) return message.setText(unansweredMessage);
    requests_.clear();
    // A password arriving during the linking would otherwise fill empty fields and press the
    // button again.
    passwordArrival_.reset();
    relinking_ = sync_.linkUser(account.userID, [this, sent, account, &message](bool linked) {
        if (!linked) return message.setText(unansweredMessage);
        // The buttons stay armed while the linking runs, so a new call may have started since the
        // first clear. The login is saved only after a successful link, and before the callback,
        // which may rely on it.
        requests_.clear();
        login_.signIn(sent.text("userName"), sent.text("password"), account.userID);
        whenSignedIn_(account);
    });
}

}  // namespace brambleroo
