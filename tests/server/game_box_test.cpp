#include "protocol/text.h"
#include "server/arcade_fixture.h"

namespace brambleroo::server {
namespace {

using testing::IsSupersetOf;

class GameBox : public ArcadeTest {
protected:
    Form box() { return caller.call(script::gameBox, {{"gameID", "1"}, {"userID", hazel}}); }
};

auto holds(const Form& expected) {
    return IsSupersetOf(expected);
}

TEST_F(GameBox, AGameNeverSyncedIsCompleteButNotActivated) {
    const Form reply = box();
    EXPECT_EQ(std::ranges::distance(reply), 17);
    EXPECT_THAT(reply, holds({{"gameTitle", "Brambleroo"},
                              {"gameXP", "0"},
                              {"amountEarnedWhenActivated", "50"},
                              {"numOfAchievements", "20"},
                              {"numOfInventory", "17"},
                              {"inventoryArray", std::string(17, '0')},
                              {"highlightedAchievements", "0|1|2|3|4|5|6|7|8"},
                              {"appleURL", ""},
                              {"androidURL", ""},
                              {"appleTabletURL", ""},
                              {"androidTabletURL", ""}}));
    EXPECT_EQ(protocol::split(reply.text("achievementText")).size(), 20);
}

TEST_F(GameBox, ShowsTheStoredRecordOnACardThatFitsIt) {
    sync({hazel, "1", 127, 1 << 1 | 1 << 18, 0b1001'0001'0001'0001, 4200, 812.9, 77, 9, 0, 12999.5});
    const Form reply = box();
    EXPECT_THAT(reply, holds({{"gameXP", "127"},
                              {"achievementArray", "01000000000000000010"},
                              {"inventoryArray", "11000100010001001"},
                              {"highlightedAchievements", "1|18|0|2|3|4|5|6|7"},
                              {"gameStats", "812 m|12999 m|4200|2 of 20|5 of 16|77|9"}}));
    EXPECT_EQ(protocol::split(reply.text("gameStatTitle")).size(), 7);
    EXPECT_THAT(reply.text("timeStamp"), testing::MatchesRegex("[0-9]{13}"));

    const double listBottom = 693.5 + 2 * 196 + 90 + 10 * 144;
    const double collapseLabelTop = std::stod(reply.text("shapeSize")) + 260 - 77.5;
    EXPECT_EQ(collapseLabelTop, listBottom);
}

TEST(Games, AFolderWithADescriptionAddsAGame) {
    const TempFolder content;
    for (const std::string id : {"10", "9"}) {
        content.write("arcade/Games/" + id + "/game.json", R"({
            "title": "Conkers", "awards": [{"points": 5, "text": "Hello"}], "achievements": ["One", "Two"],
            "inventoryCount": 0, "statistics": [{"title": "Wins", "slot": 12}],
            "androidURL": "https://example.org/?a=1&b=2"})");
    }
    const RunningArcade arcade(Environment{{"BRAMBLEROO_CONTENT_DIR", content.path()}});
    ArcadeCaller caller = arcade.caller();
    const std::string userID = caller.createAccount("Hazel", password);
    EXPECT_THAT(caller.signIn("Hazel", password),
                holds({{"numberOfGames", "2"}, {"listOfActiveGames", "9|10"}}));
    EXPECT_THAT(caller.call(script::gameBox, {{"gameID", "10"}, {"userID", userID}}),
                holds({{"highlightedAchievements", "0|1|0|1|0|1|0|1|0"},
                       {"androidURL", "https://example.org/?a=1&b=2"}}));
}

}  // namespace
}  // namespace brambleroo::server
