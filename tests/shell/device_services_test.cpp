#include "platform/devices/blank_advertising.h"
#include "shell/shell_fixture.h"

namespace brambleroo {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::Return;

struct FakeGamesService : GamesService {
    bool available() const override { return true; }
    void signIn() override {}
    bool signedIn() const override { return playerSignedIn; }
    void unlock(std::string_view id) override { unlocked.emplace_back(id); }

    bool playerSignedIn = false;
    std::vector<std::string> unlocked;
};

struct MockRatingPrompt : RatingPrompt {
    MOCK_METHOD(bool, available, (), (const, override));
    MOCK_METHOD(void, create, (const std::string&, const RatingTexts&, const RatingRules&), (override));
    MOCK_METHOD(void, countLaunch, (), (override));
    MOCK_METHOD(void, countEvent, (), (override));
    MOCK_METHOD(bool, showNow, (const RatingTexts&), (override));
};

PlatformSetup setupWith(Devices devices) {
    PlatformSetup setup = gameSetup();
    setup.devices = std::move(devices);
    return setup;
}

TEST(Achievements, CountOnlyWhileSignedInAndEveryReportSendsAllThatIsEarned) {
    const auto service = std::make_shared<FakeGamesService>();
    ShellRig rig(setupWith({.gamesService = service}));
    GameCenterObject& achievements = rig.root.gameCenterObject;
    achievements.reportAchievement(Achievement::A001);
    EXPECT_TRUE(rig.state.achievementArray.none());

    service->playerSignedIn = true;
    rig.state.achievementArray[19] = true;
    achievements.reportReached(coinAchievements, 4999);
    EXPECT_THAT(std::exchange(service->unlocked, {}),
                ElementsAre("brambleroo.A014", "brambleroo.A020", "brambleroo.A014"));
    EXPECT_EQ(rig.platform.stores.open("savedData").get<std::vector<int>>("achievementArray").value()[13], 1);

    achievements.reportAchievement(Achievement::A014);
    EXPECT_THAT(service->unlocked, ElementsAre("brambleroo.A014", "brambleroo.A020"));
}

TEST(Rating, IsCreatedAtStartUpAndTheButtonOffersClose) {
    const auto prompt = std::make_shared<MockRatingPrompt>();
    EXPECT_CALL(*prompt, available).WillRepeatedly(Return(true));
    EXPECT_CALL(*prompt, create(_, Field(&RatingTexts::decline, "Don't Show Again"), FieldsAre(0, 5, 2, 5)));
    EXPECT_CALL(*prompt, countLaunch);
    EXPECT_CALL(*prompt, showNow(Field(&RatingTexts::decline, "Close"))).WillOnce(Return(true));
    ShellRig(setupWith({.ratingPrompt = prompt})).root.rateMyApp.rateClick();
}

TEST(Rating, IsLeftAloneOnADeviceWithoutIt) {
    const auto prompt = std::make_shared<testing::StrictMock<MockRatingPrompt>>();
    EXPECT_CALL(*prompt, available).WillRepeatedly(Return(false));
    ShellRig rig(setupWith({.ratingPrompt = prompt}));
    rig.root.rateMyApp.rateClick();
    rig.root.rateMyApp.incrementEventCounter();
}

TEST(AdBanner, IsRequestedAtTheBottomAndKeptHidden) {
    const auto advertising = std::make_shared<BlankAdvertising>();
    const ShellRig rig(setupWith({.advertising = advertising}));
    EXPECT_THAT(
        advertising->banner().value(),
        FieldsAre(FieldsAre(BannerAlignment::Horizontal::center, BannerAlignment::Vertical::bottom), false));
}

}  // namespace
}  // namespace brambleroo
