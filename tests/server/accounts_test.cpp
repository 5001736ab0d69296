#include <sys/resource.h>

#include "server/arcade_fixture.h"

namespace brambleroo::server {
namespace {

using testing::HasSubstr;
using testing::Not;

class Accounts : public ArcadeTest {
protected:
    static Form registration(const Form& changes) {
        Form form{
            {"email", "rowan"}, {"email2", "example.org"}, {"userName", "Rowan"}, {"password", password}};
        for (const auto& [name, value] : changes) form.set(name, value);
        if (!form.find("password2")) form.set("password2", form.text("password"));
        return form;
    }

    std::string change(const std::string& name, const std::string& proof, const char* key,
                       const std::string& value) {
        return resultOf(script::userMaintenance, {{"userName", name}, {"password", proof}, {key, value}});
    }
};

TEST_F(Accounts, RegistrationAndSignInGiveTheWholeProfile) {
    const Form reply = caller.call(script::newAccount, registration({}));
    const std::string userID = reply.text("userID");
    EXPECT_THAT(userID, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_NE(userID, hazel);
    const Form expected{{"result", "success"},
                        {"userID", userID},
                        {"userName", "Rowan"},
                        {"totalXP", "0"},
                        {"currentXP", "0"},
                        {"rank", "1"},
                        {"rankName", "Little Beetle"},
                        {"numberOfGames", "1"},
                        {"listOfActiveGames", "1"},
                        {"fbInviteFlag", "TRUE"},
                        {"fbPostFlag", "TRUE"},
                        {"twitterPostFlag", "TRUE"},
                        {"likedArcadeFlag", "TRUE"},
                        {"likedQuillomarFlag", "TRUE"}};
    EXPECT_THAT(reply, testing::UnorderedElementsAreArray(expected));
    EXPECT_EQ(caller.signIn("rOWAN", password), reply);
}

TEST_F(Accounts, AWrongNameOrPasswordLearnsNothing) {
    const Form refusal{{"result", "Wrong username or password"}};
    EXPECT_EQ(caller.signIn("Hazel", "Open sesame"), refusal);
    EXPECT_EQ(caller.signIn("Hazel", password + '\0'), refusal);
    EXPECT_EQ(caller.signIn("' OR 1=1 --", password), refusal);
}

TEST_F(Accounts, RegistrationSaysWhatIsWrong) {
    ASSERT_EQ(resultOf(script::newAccount, registration({{"userName", "Ёжς"}, {"email", "other"}})),
              "success");
    const std::pair<Form, const char*> cases[] = {
        {{{"userName", "hAZEL"}}, "That username is taken"},
        {{{"userName", "ёЖΣ"}}, "That username is taken"},
        {{{"userName", ""}}, "Usernames have 1 to 24 characters"},
        {{{"userName", std::string(25, 'w')}}, "Usernames have 1 to 24 characters"},
        {{{"userName", "Hazel "}}, "Remove the spaces around the name"},
        {{{"userName", "a\nPassword: x"}}, "That username is not allowed"},
        {{{"email", "HAZEL"}, {"email2", "Example.ORG"}}, "That email already has an account"},
        {{{"email", ""}}, "That email address is not valid"},
        {{{"email2", "example.org\r\nBcc: thief"}}, "That email address is not valid"},
        {{{"email", "a@example.org>,<b"}}, "That email address is not valid"},
        {{{"password", "ééééééé"}}, "Passwords need 8 or more characters"},
        {{{"password2", "something else"}}, "The passwords do not match"},
    };
    for (const auto& [changes, sentence] : cases) {
        EXPECT_EQ(caller.call(script::newAccount, registration(changes)), (Form{{"result", sentence}}));
    }
    EXPECT_EQ(resultOf(script::newAccount, registration({})), "success");
}

TEST_F(Accounts, OfSimultaneousRegistrationsOneGetsTheName) {
    std::vector<Request> requests;
    for (const char* email : {"a", "b", "c", "d"}) {
        requests.push_back(caller.seal(script::newAccount, registration({{"email", email}})));
    }
    const auto responses = caller.sendAll(requests);
    EXPECT_EQ(countSuccesses(responses), 1);
    EXPECT_THAT(responses, testing::Each(testing::Field(&Response::status, 200)));
}

TEST_F(Accounts, RenamingNeedsThePasswordAndAFreeNameWhichStaysMereText) {
    caller.createAccount("Rowan", password);
    EXPECT_EQ(change("Hazel", "a wrong one", "newUserName", "Thief"), "Wrong username or password");
    EXPECT_EQ(change("Hazel", password, "newUserName", "ROWAN"), "That username is taken");
    EXPECT_EQ(change("Hazel", password, "newUserName", "HAZEL"), "success");

    const std::string sly = "x&rank=9|'); --%41+";
    EXPECT_EQ(change("Hazel", password, "newUserName", sly), "success");
    EXPECT_FALSE(signsInWith(password));
    const Form reply = caller.signIn(sly, password);
    EXPECT_EQ(reply.text("userName"), sly);
    EXPECT_EQ(reply.text("userID"), hazel);
}

TEST_F(Accounts, ANewPasswordReplacesTheOldAndNeitherIsOnTheDisk) {
    EXPECT_EQ(change("Hazel", "a wrong one", "newPassword", "the thief's"), "Wrong username or password");
    EXPECT_EQ(change("Hazel", password, "newPassword", "short"), "Passwords need 8 or more characters");
    EXPECT_EQ(change("Hazel", password, "newPassword", "second try"), "success");
    EXPECT_FALSE(signsInWith(password));
    EXPECT_TRUE(signsInWith("second try"));

    std::string stored;
    for (const auto& file : std::filesystem::directory_iterator(arcade.dataFolder())) {
        EXPECT_EQ(file.status().permissions(), std::filesystem::perms(0600)) << file;
        stored += contentsOf(file);
    }
    EXPECT_THAT(stored,
                AllOf(HasSubstr("$argon2id$"), Not(HasSubstr(password)), Not(HasSubstr("second try"))));
}

// A refusal would make the game wipe its progress.
TEST_F(Accounts, ALackOfMemoryIsNotAWrongPassword) {
    const pid_t server = arcade.process().id();
    const rlim_t inUse =
        std::stoull(contentsOf("/proc/" + std::to_string(server) + "/statm")) * getpagesize();
    const auto limitMemory = [&](rlim_t bytes) {
        const rlimit limit{bytes, RLIM_INFINITY};
        ASSERT_EQ(prlimit(server, RLIMIT_AS, &limit, nullptr), 0);
    };
    limitMemory(inUse + (32 << 20));
    EXPECT_EQ(caller.send(caller.seal(script::login, {{"userName", "Hazel"}, {"password", password}})).status,
              500);
    limitMemory(RLIM_INFINITY);
    EXPECT_TRUE(signsInWith(password));
}

}  // namespace
}  // namespace brambleroo::server
