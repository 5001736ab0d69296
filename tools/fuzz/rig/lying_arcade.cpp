/*
 * Answers requests from memory by the last part of their address: with the lie if the name
 * matches, else with a tiny picture, a sheet, a canned reply or an empty body. The constructor
 * makes the picture and sheet once, and lie replaces the previous name and answer. The status is
 * 200 even for unknown names.
 */
#include "rig/lying_arcade.h"

#include "platform/display/png.h"
#include "protocol/arcade.h"
#include "support/temp_folder.h"

namespace brambleroo {
namespace {

constexpr int framesInSheet = 3;

// The userID must stay equal to LyingArcade::userID, with which the client signs in.
constexpr const char* welcome =
    "result=success&userID=u7&userName=Hazel&totalXP=120&currentXP=70&rank=1&rankName=Sprout"
    "&numberOfGames=1&listOfActiveGames=1";
// The counts must agree with the lists: 2 achievements go with the two digits of "10" and the two
// texts "Run|Dig".
constexpr const char* gameBox =
    "shapeSize=900&gameTitle=Brambleroo&numOfAchievements=2&numOfInventory=2&achievementArray=10"
    "&inventoryArray=11&highlightedAchievements=0|1|0|1|0|1|0|1|0&achievementText=Run|Dig"
    "&gameStats=5&gameStatTitle=Coins&gameXP=50";

std::string tinyPng() {
    const TempFolder folder;
    writePng(Picture(8, 8), folder / "tiny.png");
    return contentsOf(folder / "tiny.png");
}

std::string tinySheet() {
    std::string sprites;
    for (int frame = 0; frame < framesInSheet; ++frame) sprites += R"(<sprite x="1" y="1" w="4" h="4"/>)";
    return "<sheet>" + sprites + "</sheet>";
}

}  // namespace

LyingArcade::LyingArcade() : picture_(tinyPng()), sheet_(tinySheet()) {}

void LyingArcade::lie(std::string name, std::string_view answer) {
    liedAbout_ = std::move(name);
    lie_ = answer;
}

HttpReply LyingArcade::answer(const HttpRequest& request) const {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole address is the
    // name.
    const std::string name = request.address.substr(request.address.rfind('/') + 1);
    return {.status = 200, .body = name == liedAbout_ ? lie_ : soundAnswer(name)};
}

std::string LyingArcade::soundAnswer(std::string_view name) const {
    if (name.ends_with(".png")) return picture_;
    if (name.ends_with(".xml")) return sheet_;
    if (name == protocol::script::login) return welcome;
    if (name == protocol::script::gameBox) return gameBox;
    return {};
}

}  // namespace brambleroo
