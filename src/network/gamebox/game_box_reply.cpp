#include "network/gamebox/game_box_reply.h"

#include <algorithm>
#include <array>

#include "protocol/text.h"

namespace brambleroo {
namespace {

constexpr std::size_t maxStatistics = 10;
constexpr double maxShapeSize = 1e6;  // room for thousands of achievements
constexpr std::array lists{"highlightedAchievements", "achievementArray", "achievementText", "gameStats",
                           "gameStatTitle",           "inventoryArray"};

struct Store {
    std::string_view operatingSystem;
    std::string_view deviceType;
    std::string GameBoxReply::*link;
};
constexpr std::array stores{
    Store{"apple", "tablet", &GameBoxReply::appleTabletURL},
    Store{"apple", "mobile", &GameBoxReply::appleURL},
    Store{"android", "tablet", &GameBoxReply::androidTabletURL},
    Store{"android", "mobile", &GameBoxReply::androidURL},
};

std::size_t count(std::string_view text) {
    return static_cast<std::size_t>(std::max(protocol::wholeNumber(text), 0));
}

bool isSet(std::string_view flags, std::size_t index) {
    return index < flags.size() && flags[index] == '1';
}

}  // namespace

std::optional<GameBoxReply> GameBoxReply::read(const protocol::Form& reply) {
    if (!std::ranges::all_of(lists, [&](const char* key) { return reply.find(key).has_value(); })) return {};
    return GameBoxReply{
        .shapeSize =
            std::clamp(protocol::parseNumber(reply.text("shapeSize")).value_or(0), 0.0, maxShapeSize),
        .gameTitle = reply.text("gameTitle"),
        .numOfAchievements = count(reply.text("numOfAchievements")),
        .numOfInventory = count(reply.text("numOfInventory")),
        .timeStamp = reply.text("timeStamp"),
        .achievementArray = reply.text("achievementArray"),
        .inventoryArray = reply.text("inventoryArray"),
        .gameXP = reply.text("gameXP"),
        .highlightedAchievements = protocol::split(reply.text("highlightedAchievements")),
        .achievementsText = protocol::split(reply.text("achievementText")),
        .gameStatsStat = protocol::split(reply.text("gameStats")),
        .gameStatsTitle = protocol::split(reply.text("gameStatTitle")),
        .amountEarnedWhenActivated = reply.text("amountEarnedWhenActivated"),
        .appleURL = reply.text("appleURL"),
        .androidURL = reply.text("androidURL"),
        .appleTabletURL = reply.text("appleTabletURL"),
        .androidTabletURL = reply.text("androidTabletURL"),
    };
}

bool GameBoxReply::earned(std::size_t achievement) const {
    return isSet(achievementArray, achievement);
}

bool GameBoxReply::owns(std::size_t item) const {
    return isSet(inventoryArray, item);
}

std::string GameBoxReply::statisticsText() const {
    std::string text;
    for (std::size_t line = 0; line < std::min(gameStatsTitle.size(), maxStatistics); ++line) {
        if (line > 0) text += '\n';
        text += gameStatsTitle[line] + ": " + protocol::elementOrEmpty(gameStatsStat, line);
    }
    return text;
}

std::string GameBoxReply::storeLink(const ArcadeOptions& device) const {
    for (const Store& store : stores) {
        if (store.operatingSystem == device.operatingSystem && store.deviceType == device.deviceType) {
            return this->*store.link;
        }
    }
    return {};
}

}  // namespace brambleroo
