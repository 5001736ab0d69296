#include "network/mainpage/page_fixture.h"

namespace brambleroo {
namespace {

using protocol::Form;
using protocol::script::userMaintenance;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* editControl = "mainPageEditProfileTextSprite";
const Form success{{"result", "success"}};

class ProfileEditorTest : public MainPageTest {
protected:
    ProfileEditorTest() {
        open();
        device.press(editControl);
    }

    std::string typedName() const { return device.node("editPageChangeUsernameTextInput").shownText(); }

    // What the next opening of the arcade signs in with.
    Form nextSignIn() {
        device.closeArcade();
        device.openArcade();
        device.awaitMainPage();
        return server.calls(protocol::script::login).back();
    }
};

TEST_F(ProfileEditorTest, SendsNothingThatIsIncompleteMistypedOrBeyondTheCipher) {
    device.submitName("");
    EXPECT_TRUE(device.shows("ALL FIELDS MUST BE FILLED"));
    device.submitName("榛");
    EXPECT_TRUE(device.shows(uncarriableTextMessage));
    EXPECT_FALSE(device.shows("ALL FIELDS MUST BE FILLED"));

    device.submitPassword("", "new", "other");
    EXPECT_TRUE(device.shows("ALL FIELDS MUST BE FILLED"));
    device.submitPassword("old", "new", "other");
    EXPECT_TRUE(device.shows("PASSWORDS MUST MATCH"));
    device.receive();
    EXPECT_THAT(server.calls(userMaintenance), IsEmpty());

    device.press(editControl);
    device.press(editControl);
    EXPECT_FALSE(device.shows("PASSWORDS MUST MATCH") || device.shows(uncarriableTextMessage));
    EXPECT_EQ(typedName(), "");
    EXPECT_EQ(device.node("editPageOldPasswordTextInput").shownText(), "");
}

TEST_F(ProfileEditorTest, ARefusalIsShownAndChangesNothing) {
    for (const auto& [reply, status] :
         {std::pair{Form{{"result", "Taken"}}, "Taken"}, {Form{{"a", "b"}}, "Try again later"}}) {
        server.reply(userMaintenance, reply);
        device.submitName(" Ivy ");
        device.receive();
        EXPECT_TRUE(device.shows(status));
        EXPECT_EQ(typedName(), " Ivy ");
    }
    EXPECT_EQ(server.calls(userMaintenance).at(0),
              (Form{{"userName", "Hazel"}, {"password", goodPassword}, {"newUserName", " Ivy "}}));
    EXPECT_EQ(nextSignIn().text("userName"), "Hazel");
}

TEST_F(ProfileEditorTest, SavesWhatWasSentWhateverHappensWhileTheRepliesAreOnTheirWay) {
    const auto rename = server.hold(userMaintenance, success, [&] { device.submitName("Ivy"); });
    const auto repass =
        server.hold(userMaintenance, success, [&] { device.submitPassword("old", "new", "new"); });
    device.submitName("Holly");
    device.press(editControl);
    server.release(repass);
    server.release(rename);
    device.receive();

    device.press(editControl);
    EXPECT_EQ(std::ranges::count(device.texts(), "Success"), 2);
    EXPECT_THAT(
        server.calls(userMaintenance),
        ElementsAre(testing::_, Form{{"userName", "Hazel"}, {"password", "old"}, {"newPassword", "new"}}));
    EXPECT_EQ(nextSignIn(), (Form{{"userName", "Ivy"}, {"password", "new"}}));
}

TEST_F(ProfileEditorTest, ARenameAnsweredAfterTheArcadeClosedChangesOnlyTheSavedLogin) {
    const auto rename = server.hold(userMaintenance, success, [&] { device.submitName("Ivy"); });
    device.closeArcade();
    const std::vector<std::string> closed = device.texts();
    server.release(rename);
    device.receive();
    EXPECT_EQ(device.texts(), closed);

    device.openArcade();
    device.awaitMainPage();
    EXPECT_EQ(server.calls(protocol::script::login).back().text("userName"), "Ivy");
}

TEST_F(ProfileEditorTest, ThePlayerMaySubmitAgainAfterAFailedRequest) {
    server.reply(userMaintenance, {.fault = ScriptedServer::Fault::hangUp});
    device.submitName("Ivy");
    device.receive();
    server.reply(userMaintenance, success);
    device.submitName("Ivy");
    device.receive();
    EXPECT_TRUE(device.shows("Success"));
    EXPECT_EQ(typedName(), "");
}

}  // namespace
}  // namespace brambleroo
