#include "network/client_fixture.h"
#include "protocol/text.h"
#include "support/game_setup.h"

namespace brambleroo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Outcome = DialogResult::Outcome;
using Lines = std::vector<std::string>;

// Notes what it is asked, and keeps the latest dialog open.
struct NotingSharing : SocialSharing {
    bool available() const override { return supported; }
    void startFacebook(const std::string& appId, const std::string&) override {
        asked.push_back("start " + appId);
    }
    bool signedIn() const override { return linked; }
    void signIn() override { asked.push_back("sign in"); }
    void signOut() override { asked.push_back("sign out"); }
    bool shareDialogAvailable() const override { return hasDialogs; }
    bool tweetSheetAvailable() const override { return hasDialogs; }
    void openFacebookPage(const std::string& pageId) override { asked.push_back("page " + pageId); }

    Handle showShareDialog(const SharePost& post, ResultHandler done) override {
        return open("share " + post.name, done);
    }
    Handle showInviteDialog(const Invitation& invitation, ResultHandler done) override {
        return open("invite " + invitation.title, done);
    }
    Handle showTweetSheet(const std::string& text, PicturePtr picture, ResultHandler done) override {
        tweeted = std::move(picture);
        return open("tweet " + text, done);
    }
    Handle showFeedDialog(const FeedPost& post, ResultHandler done) override {
        return open("feed " + protocol::joinList({post.name, post.caption, post.message, post.description,
                                                  post.link, post.pictureAddress, post.actionLabel}),
                    done);
    }

    Handle open(std::string what, ResultHandler done) {
        asked.push_back(std::move(what));
        return dialog.bind(std::move(done));
    }

    bool supported = true;
    bool hasDialogs = true;
    bool linked = false;
    Lines asked;
    PicturePtr tweeted;
    Callback<const DialogResult&> dialog;
};

class Social : public testing::Test {
protected:
    void tryEverything(Outcome outcome) {
        wrapper.inviteFriendsFacebook({.title = "come"});
        sharing->dialog.finish({outcome});
        wrapper.facebookShareDialog({"a", "b", "c", "d", "e"});
        sharing->dialog.finish({outcome});
        wrapper.postTwitterPic("chirp", nullptr);
        sharing->dialog.finish({outcome});
        wrapper.likePibbit();
        wrapper.likeWendlo();
    }

    std::shared_ptr<NotingSharing> sharing = std::make_shared<NotingSharing>();
    Platform platform{{.devices = {.socialSharing = sharing}}};
    Lines heard;
    SocialWrapper wrapper{platform,
                          {[this](const SocialAward& award) {
                               heard.push_back(std::string(award.awardID) + " " + award.statusKey);
                           },
                           [this](FacebookStatus status) {
                               heard.push_back(status == FacebookStatus::login ? "login" : "logout");
                           },
                           [this] { heard.push_back("alert"); }}};
};

TEST_F(Social, ADialogEarnsOnlyWhenFinishedAndAPageAtOnce) {
    tryEverything(Outcome::finished);
    EXPECT_THAT(sharing->asked,
                ElementsAre("invite come", "share a", "tweet chirp", "page quillomar", "page wendlo"));
    EXPECT_THAT(heard, ElementsAre("0 fbInviteDate", "1 fbWallPostDate", "2 twitterPostDate",
                                   "3 likedArcadeFlag", "4 likedQuillomarFlag"));
    for (const Outcome outcome : {Outcome::cancelled, Outcome::failed}) {
        heard.clear();
        tryEverything(outcome);
        EXPECT_THAT(heard, ElementsAre("3 likedArcadeFlag", "4 likedQuillomarFlag"));
    }
}

TEST_F(Social, WithoutItsDialogAPostGoesToTheFeedAndATweetRaisesTheAlert) {
    sharing->hasDialogs = false;
    tryEverything(Outcome::finished);
    EXPECT_EQ(sharing->asked.at(1), "feed a|b||c|d|e|Play Brambleroo");
    EXPECT_THAT(heard, ElementsAre("0 fbInviteDate", "alert", "3 likedArcadeFlag", "4 likedQuillomarFlag"));
}

TEST_F(Social, OnlySigningInAndOutArePassedOn) {
    wrapper.init();
    wrapper.loginFacebook();
    EXPECT_FALSE(wrapper.checkloggedInFacebook());
    sharing->linked = true;
    wrapper.loginFacebook();
    EXPECT_TRUE(wrapper.checkloggedInFacebook());
    wrapper.logoutFacebook();
    EXPECT_THAT(sharing->asked, ElementsAre("start brambleroo", "sign in", "sign out"));
    for (int event = 0; event < 8; ++event) sharing->signInEvents.emit(static_cast<SignInEvent>(event));
    EXPECT_THAT(heard, ElementsAre("login", "logout"));
}

TEST_F(Social, AnUnsupportedDeviceCountsAsLinkedAndDoesNothing) {
    sharing->supported = false;
    wrapper.init();
    wrapper.loginFacebook();
    wrapper.logoutFacebook();
    tryEverything(Outcome::finished);
    EXPECT_TRUE(wrapper.checkloggedInFacebook());
    EXPECT_THAT(sharing->asked, IsEmpty());
    EXPECT_THAT(heard, IsEmpty());
}

// The whole client, on a device whose Facebook account is linked.
class SocialRows : public testing::Test {
protected:
    PlatformSetup setup() const {
        sharing->linked = true;
        PlatformSetup setup = gameSetup({}, server.address());
        setup.devices.socialSharing = sharing;
        setup.wallClock = [] { return 1234567890123; };
        return setup;
    }

    void openRows() {
        device.signIn("Hazel");
        device.tapText("EARN POINTS");
        device.wait(0.5);
    }

    ScriptedArcade server;
    std::shared_ptr<NotingSharing> sharing = std::make_shared<NotingSharing>();
    Device device{setup()};
};

TEST_F(SocialRows, TheTweetSheetGetsThePictureThatTheServerNames) {
    const std::string picture = "AvatarPNG/Pibbit_Avatar7.png";
    server.on("/QuillomarArcade/General/SocialMedia/1/socialMedia.txt",
              {"|||||chirp|" + server.address() + "/QuillomarArcade/" + picture + "||"});
    openRows();
    device.drag({1000, 1400}, {1000, 900});
    device.tapText("TWEET");
    device.wait(0.1);
    EXPECT_EQ(sharing->asked.back(), "tweet chirp");
    ASSERT_TRUE(sharing->tweeted);
    EXPECT_TRUE(std::ranges::equal(sharing->tweeted->pixels(),
                                   device.platform.files.pictureNow("arcade/" + picture)->pixels()));
}

TEST_F(SocialRows, TheStatusGoesOutWithTheAwardAndTheRefreshFollowsASecondLater) {
    openRows();
    device.tapText("INVITE");
    device.wait(0.1);
    const std::size_t signIns = server.calls(script::login).size();
    sharing->dialog.finish({Outcome::finished});
    const auto refreshesAfter = [&](double seconds) {
        device.wait(seconds);
        device.receive();
        return server.calls(script::login).size() - signIns;
    };
    EXPECT_EQ(refreshesAfter(0.9), 0);
    EXPECT_EQ(refreshesAfter(0.1), 1);
    EXPECT_EQ(refreshesAfter(3), 1);
    EXPECT_THAT(server.calls(script::gameTransaction),
                ElementsAre(Form{{"userID", "u7"}, {"gameID", "-1"}, {"awardID", "0"}}));
    EXPECT_THAT(server.calls(script::updateSocialMedia),
                ElementsAre(Form{{"userID", "u7"}, {"fbInviteDate", "1234567890123"}}));
}

}  // namespace
}  // namespace brambleroo
