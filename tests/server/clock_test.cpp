#include <atomic>

#include "server/arcade_fixture.h"
#include "server/arcade_server.h"

namespace brambleroo::server {
namespace {

using namespace std::chrono_literals;

// The server inside the test, so that its clock can be moved.
class ServerClock : public testing::Test {
protected:
    void pass(std::chrono::milliseconds time) { now = now.load() + time; }

    std::string grantedSocialAwards() {
        std::string granted;
        for (const char* awardID : {"0", "1", "2", "3", "4"}) {
            if (caller.earn(hazel, "-1", awardID).find("result") == "success") granted += awardID;
        }
        return granted;
    }

    std::atomic<std::chrono::milliseconds> now = systemTime();
    TempFolder data;
    ArcadeServer server{{"127.0.0.1:0", data.path(), BRAMBLEROO_SOURCE_DIR "/content/arcade"},
                        [this] { return now.load(); }};
    ArcadeCaller caller{server.url()};
    std::string hazel = caller.createAccount("Hazel", password);
};

TEST_F(ServerClock, InvitePostAndTweetComeBackAfterADayAndLikesNever) {
    EXPECT_EQ(grantedSocialAwards(), "01234");
    pass(24h - 1ms);
    EXPECT_EQ(grantedSocialAwards(), "");
    pass(1ms);
    EXPECT_EQ(caller.signIn("Hazel", password).text("fbPostFlag"), "TRUE");
    EXPECT_EQ(grantedSocialAwards(), "012");
    EXPECT_EQ(grantedSocialAwards(), "");
}

TEST_F(ServerClock, AReminderLastsAnHourAndThenItsLetterGoes) {
    caller.call(script::forgotPassword, hazelsEmail);
    pass(1h - 1ms);
    server.tidy();
    const std::string mailed = mailedPassword(data.path()).value();

    pass(1ms);
    EXPECT_NE(caller.signIn("Hazel", mailed).text("result"), "success");
    server.tidy();
    EXPECT_EQ(mailedPassword(data.path()), std::nullopt);
    EXPECT_EQ(caller.signIn("Hazel", password).text("result"), "success");
}

}  // namespace
}  // namespace brambleroo::server
