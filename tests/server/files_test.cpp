#include "protocol/text.h"
#include "server/arcade_fixture.h"
#include "server/points/ranks.h"

namespace brambleroo::server {
namespace {

const std::string folder(protocol::arcadeFolder);

TEST(Files, EveryFileThatTheGameAsksForIsServedWhole) {
    std::vector<std::string> names{
        "General/Pibbit_Masthead.png",
        "General/XPcoin.png",
        "General/EditProfile.png",
        "General/Pibbit_TickerMask.png",
        "General/NewsFeed.txt",
        "General/FacebookIcon.png",
        "General/TwitterIcon.png",
        "General/emptyAchievement.png",
        "Games/time.txt",
        "Games/pushNotification.png",
        "Games/1/gameIcon.png",
        "Games/1/achievementSpriteSheet.png",
        "Games/1/achievementSpriteSheet.xml",
        "Games/1/inventorySpriteSheet.png",
        "Games/1/inventorySpriteSheet.xml",
    };
    for (const Rank& rank : ranks)
        names.push_back("AvatarPNG/Pibbit_Avatar" + std::to_string(rank.number) + ".png");

    const RunningArcade arcade;
    for (const std::string& name : names) {
        const Response response = arcade.caller().send({folder + name});
        EXPECT_EQ(response.status, 200) << name;
        EXPECT_TRUE(response.body == contentsOf(BRAMBLEROO_SOURCE_DIR "/content/arcade/" + name)) << name;
    }
}

TEST(Files, TheTweetPicturesAddressLeadsBackToTheServerAsItWasReached) {
    const RunningArcade arcade;
    const auto fetchTexts = [&](const std::vector<std::string>& headers) {
        return arcade.caller().send(
            {.path = folder + "General/SocialMedia/1/socialMedia.txt", .headers = headers});
    };
    const auto texts = protocol::split(fetchTexts({}).body);
    ASSERT_EQ(texts.size(), 9);
    EXPECT_THAT(ArcadeCaller(texts[6]).send({}).body, testing::StartsWith("\x89PNG"));

    EXPECT_THAT(
        protocol::split(fetchTexts({"Host: arcade.example.org", "X-Forwarded-Proto: https"}).body).at(6),
        testing::StartsWith("https://arcade.example.org" + folder));
    EXPECT_EQ(fetchTexts({"Host: one|more"}).status, 400);
}

TEST(Files, NoPathLeavesTheServedFolder) {
    const TempFolder content;
    const std::string secret = content.write("secret.txt", "secret");
    content.write("arcade-private/secret.txt", "secret");
    content.write("arcade/Games/time.txt", "1");
    content.write("arcade/Games/notes.json", "secret");
    std::filesystem::create_symlink(secret, content / "arcade/Games/link.txt");
    const RunningArcade arcade(Environment{{"BRAMBLEROO_CONTENT_DIR", content.path()}});

    EXPECT_EQ(arcade.caller().send({folder + "Games/time.txt"}).status, 200);
    for (const std::string& path :
         std::vector<std::string>{secret, "../secret.txt", "Games/%2e%2e/..%2fsecret.txt",
                                  "../arcade-private/secret.txt", "Games/link.txt", "Games/notes.json",
                                  "Games/notes.json%00.txt", "Games", "", "Docs/other.php"}) {
        EXPECT_EQ(arcade.caller().send({folder + path}).status, 404) << path;
    }
    EXPECT_EQ(arcade.caller().send({"/"}).status, 404);
}

}  // namespace
}  // namespace brambleroo::server
