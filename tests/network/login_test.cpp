/*
 * Drives the sign-in, registration and reminder forms against a scripted server, then checks what
 * of a login is kept between devices. A test sets the server's reply before it submits a form,
 * lets the device receive, and compares both the text on screen and the requests the server
 * recorded. The later tests build devices on a shared data folder and keyring, so that a second
 * device stands for a restart of the first.
 */
#include <future>

#include "network/client_fixture.h"
#include "network/link/saved_login.h"
#include "platform/files/disk.h"
#include "support/game_setup.h"
#include "support/temp_folder.h"

namespace brambleroo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Login : public ClientTest {
protected:
    Login() { device.openArcade(); }

    // Joins the names of all the groups found, so a comparison with one name also fails when two
    // forms are up at once or none is.
    std::string shownGroup() const {
        std::string names;
        for (const char* group :
             {"loginPageUISprite", "loginCreateAccountUISprite", "loginForgotPasswordUISprite"}) {
            if (device.findControl(group)) names += group;
        }
        return names;
    }
};

TEST_F(Login, TheLaterOfTwoPressesChoosesTheFormAndBackLeadsHome) {
    device.tapText("CREATE ACCOUNT");
    device.wait(0.5);
    device.tapText("FORGOT PASSWORD?");
    // The second press starts the wait over. At 0.7 after it, 1.2 have passed since the first
    // press, yet the sign-in form is still up; the change comes between 0.7 and 0.8 after the
    // later press.
    device.wait(0.7);
    EXPECT_EQ(shownGroup(), "loginPageUISprite");
    device.wait(0.1);
    EXPECT_EQ(shownGroup(), "loginForgotPasswordUISprite");
    device.tapText("BACK");
    device.wait(0.8);
    EXPECT_EQ(shownGroup(), "loginForgotPasswordUISprite");
    device.wait(0.1);
    EXPECT_EQ(shownGroup(), "loginPageUISprite");
}

TEST_F(Login, WhatCannotBeSentIsRefusedOnTheMessageLine) {
    const std::string unusable = "Some of these characters cannot be used";
    const std::string incomplete = "You must enter a valid Email, Username and Password";
    // An empty field and an unusable character get different messages. Not every letter beyond
    // ASCII is unusable: the next test sends "Häzel".
    const std::array<std::string, 3> signIns[] = {
        {"", "secret", "Please enter a valid username and/or password"},
        {"兎", "secret", unusable},
        {"Hazel", "", "Please enter a valid username and/or password"}};
    for (const auto& [name, password, message] : signIns) {
        device.submitSignIn(name, password);
        EXPECT_TRUE(device.shows(message)) << message;
    }
    // The second text is the retyped password; the first is "secret" throughout. So a fault in the
    // retyped one alone is enough to refuse the form.
    const std::array<std::string, 3> registrations[] = {{"hazel.example.org", "secret", incomplete},
                                                        {"h@example.org", "🐇", unusable},
                                                        {"h@example.org", "", incomplete}};
    for (const auto& [address, retyped, message] : registrations) {
        device.submitRegistration(address, "Hazel", "secret", retyped);
        EXPECT_TRUE(device.shows(message)) << message;
    }
    // Gives a request sent by mistake the chance to arrive before the server's records are found
    // empty.
    device.receive();
    EXPECT_THAT(server.calls(script::login), IsEmpty());
    EXPECT_THAT(server.calls(script::newAccount), IsEmpty());
}

TEST_F(Login, ARegistrationSendsWhatWasTypedAndShowsTheServersWords) {
    server.reply(script::newAccount, Form{{"result", "The <b>passwords</b> differ"}});
    device.submitRegistration("hazel@wood.example@more", "Häzel & co", "one", "two");
    EXPECT_TRUE(device.shows("Checking Username availability..."));
    awaitText("The <b>passwords</b> differ");
    EXPECT_THAT(server.calls(script::newAccount), ElementsAre(Form{{"email", "hazel"},
                                                                   {"email2", "wood.example"},
                                                                   {"userName", "Häzel & co"},
                                                                   {"password", "one"},
                                                                   {"password2", "two"}}));
    EXPECT_FALSE(device.pibbit().loggedIn());
}

TEST_F(Login, AReminderTellsWhetherTheAddressIsKnown) {
    device.tapText("FORGOT PASSWORD?");
    device.wait(1);
    // Without an @ the address is refused on the device, whatever reply is set. "hazel@" is sent
    // with an empty email2 and the server's answer decides, which is why two requests are expected
    // below for three cases.
    const std::array<const char*, 3> cases[] = {{"hazel", "success", "Please enter a valid email address"},
                                                {"hazel@", "Unknown", "Email not found"},
                                                {"hazel@wood", "success", "Email sent!"}};
    for (const auto& [address, result, message] : cases) {
        server.reply(script::forgotPassword, Form{{"result", result}});
        device.fill("loginForgotPasswordEmailTextInput", address);
        device.platform.keyboard.keyPressed.emit(EditKey::enter);
        device.receive();
        EXPECT_TRUE(device.shows(message)) << message;
    }
    EXPECT_THAT(
        server.calls(script::forgotPassword),
        ElementsAre(Form{{"email", "hazel"}, {"email2", ""}}, Form{{"email", "hazel"}, {"email2", "wood"}}));
}

TEST_F(Login, ASuccessWithoutAUsableUserIsNone) {
    // These welcomes succeed in all but the user ID: empty, negative, holding the bar that
    // separates list items, or using an unusable character.
    for (const char* userID : {"", "-1", "u7|1", "兎"}) {
        server.reply(script::login, ScriptedArcade::welcome(userID));
        device.submitSignIn("Hazel", goodPassword);
        awaitText("Try again later");
    }
    EXPECT_FALSE(device.pibbit().loggedIn());
    EXPECT_FALSE(device.root().linked());
}

TEST_F(Login, TheFirstSuccessSavesWhatWasSentAndLaterRepliesAreIgnored) {
    const auto submit = [&] { device.submitSignIn("Hazel", goodPassword); };
    // Three sign-ins are under way at once. The names follow the order of the answers: "first" is
    // sent last but released before the other two.
    const auto refused = server.hold(script::login, {{"result", "No"}}, submit);
    const auto another = server.hold(script::login, ScriptedArcade::welcome("u8"), submit);
    const auto first = server.hold(script::login, ScriptedArcade::welcome(), submit);
    EXPECT_TRUE(device.shows("Connecting to server..."));
    // The fields change after sending, so a login saved from the form instead of from the request
    // would show up in the last check.
    device.fill("loginPageUsernameTextInput", "Fiddled");
    device.fill("loginPagePasswordTextInput", "");
    // Answers the sign-in made when the arcade is opened again; the three held ones keep their own
    // replies.
    server.reply(script::login, ScriptedArcade::welcome());

    server.release(first);
    device.receiveUntil([&] { return device.pibbit().loggedIn(); });
    // A refusal and a welcome for u8 now come too late: the user must stay u7 and no second main
    // page may be built.
    server.release(refused);
    server.release(another);
    device.tap("exitButton");  // no longer the way out
    device.awaitMainPage();
    EXPECT_EQ(device.count("mainPage"), 1);
    EXPECT_EQ(state.userID, "u7");

    device.closeArcade();
    device.openArcade();
    device.receive();
    // The latest sign-in is the one made on reopening, with nothing typed, so it shows what was
    // saved.
    EXPECT_TRUE(server.calls(script::login).back() ==
                (Form{{"userName", "Hazel"}, {"password", goodPassword}}));
}

TEST(TermsOfUse, OpenInTheBrowser) {
    ScriptedArcade server;
    std::vector<std::string> opened;
    PlatformSetup setup = gameSetup({}, server.address());
    // push_back returns nothing, so the comma is what lets the callback note the address and still
    // report success.
    setup.browser = [&](const std::string& address) { return opened.push_back(address), true; };
    Device device(std::move(setup));
    device.openArcade();
    device.tapText("CREATE ACCOUNT");
    device.wait(1);
    device.tapText("Terms of Use");
    device.frames(1);
    EXPECT_THAT(opened, ElementsAre(device.platform.settings.termsOfUseAddress));
}

TEST(SavedLoginTexts, ThatNoArcadeGivesOutAreDroppedAtOnce) {
    const TempFolder data;
    // The limit itself is allowed and one character more is not. The two texts use different
    // letters, so the search of the file can't match part of the username.
    const std::string longest(protocol::longestAccountText, 'n');
    const std::string tooLong(protocol::longestAccountText + 1, 'i');
    data.write("userInformation.json",
               R"({"userName": ")" + longest + R"(", "userID": ")" + tooLong + R"("})");
    Platform platform(gameSetup(data.path()));
    {
        SavedLogin login(platform);
        EXPECT_EQ(login.savedUsername(), longest);
        EXPECT_EQ(login.savedUserID(), "");
    }
    // The file is written in the background, so it may be read only once the stores are done.
    platform.stores.wait();
    EXPECT_EQ(readFile(data.path() / "userInformation.json")->find(tooLong), std::string::npos);
}

// Asks the player before it gives anything up.
struct PromptingKeyring : Keyring {
    std::optional<std::string> lookUp(const std::string&) override {
        // A future that was never set isn't valid, so lookups answer at once until a test sets a
        // prompt. From then on they block their thread until the promise is kept.
        if (prompt.valid()) prompt.wait();
        return held;
    }
    bool keep(const std::string&, const std::string& password) override { return held = password, true; }

    std::optional<std::string> held;
    std::shared_future<void> prompt;
};

// The constructor signs in on a device that is gone when the test begins, leaving the name in the
// data folder and the password in the keyring.
class KeptPassword : public testing::Test {
protected:
    KeptPassword() {
        Device device(setup());
        device.signIn("Hazel");
        // Without this the device could end before the keyring has the password.
        device.platform.protectedStore.wait();
    }

    // Every setup names the same folder, server and keyring, so any device built from it continues
    // where the last one stopped.
    PlatformSetup setup() const {
        PlatformSetup setup = gameSetup(data.path(), server.address());
        setup.keyring = keyring;
        return setup;
    }

    ScriptedArcade server;
    TempFolder data;
    std::shared_ptr<PromptingKeyring> keyring = std::make_shared<PromptingKeyring>();
};

TEST_F(KeptPassword, IsInNoFileOfTheDataFolder) {
    // Checked first, as a password that was never kept would be missing from the files too.
    // Comparing inside EXPECT_TRUE keeps its value out of a failure's output.
    EXPECT_TRUE(keyring->held == goodPassword);
    EXPECT_THAT(*readFile(data.path() / "userInformation.json"), testing::HasSubstr("Hazel"));
    for (const auto& file : std::filesystem::directory_iterator(data.path())) {
        EXPECT_EQ(readFile(file)->find(goodPassword), std::string::npos) << file;
    }
}

TEST_F(KeptPassword, SurvivesASaveWhileTheKeyringPromptsAndThenSignsIn) {
    std::promise<void> unlock;
    // Set before the device is built, so that its very first lookup waits. The promise is kept
    // further down on this same thread, so the lookup has to run on another.
    keyring->prompt = unlock.get_future().share();
    Device device(setup());
    EXPECT_FALSE(device.pibbit().loggedIn());
    device.pibbit().earnBaselinePoints("-1", "1", "1");  // the push picture saves its time
    device.receive();
    // Opened while the password is still out of reach; the sign-in must follow by itself once the
    // keyring answers.
    device.openArcade();

    unlock.set_value();
    device.platform.protectedStore.wait();
    device.awaitMainPage();
    EXPECT_EQ(device.count("mainPage"), 1);
    // The save made during the prompt must not have replaced the kept password with the one not
    // yet known.
    EXPECT_TRUE(keyring->held == goodPassword);
}

}  // namespace
}  // namespace brambleroo
