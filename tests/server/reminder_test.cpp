#include "server/arcade_fixture.h"

namespace brambleroo::server {
namespace {

class Reminder : public ArcadeTest {
protected:
    std::string ask() {
        EXPECT_EQ(resultOf(script::forgotPassword, {{"email", "hAZEL"}, {"email2", "EXAMPLE.org"}}),
                  "success");
        return mailedPassword(arcade.dataFolder()).value();
    }
};

TEST_F(Reminder, TheOldPasswordWorksUntilTheMailedOneIsUsed) {
    const std::string mailed = ask();
    const std::filesystem::directory_iterator letter(arcade.dataFolder() / "mail");
    EXPECT_EQ(letter->status().permissions(), std::filesystem::perms(0600));
    EXPECT_THAT(arcade.process().errors(), testing::Not(testing::HasSubstr(mailed)));
    EXPECT_TRUE(signsInWith(password));
    arcade.restart();

    // The second of two at once must not be refused because the first has used the reminder up.
    const Request signIn = caller.seal(script::login, {{"userName", "Hazel"}, {"password", mailed}});
    EXPECT_EQ(countSuccesses(caller.sendAll({signIn, signIn})), 2);
    EXPECT_EQ(mailedPassword(arcade.dataFolder()), std::nullopt);
    EXPECT_FALSE(signsInWith(password));
    EXPECT_TRUE(signsInWith(mailed));
}

TEST_F(Reminder, ALaterReminderOrANewPasswordEndsIt) {
    const std::string first = ask();
    const std::string second = ask();
    EXPECT_FALSE(signsInWith(first));
    caller.call(script::userMaintenance,
                {{"userName", "Hazel"}, {"password", password}, {"newPassword", "remembered"}});
    EXPECT_FALSE(signsInWith(second));
    EXPECT_EQ(mailedPassword(arcade.dataFolder()), std::nullopt);
}

TEST_F(Reminder, AnUnknownAddressGetsNoMail) {
    EXPECT_EQ(resultOf(script::forgotPassword, {{"email", "%"}, {"email2", "example.org"}}),
              "Email not found");
    EXPECT_EQ(mailedPassword(arcade.dataFolder()), std::nullopt);
}

}  // namespace
}  // namespace brambleroo::server
