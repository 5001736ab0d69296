#include "network/gamebox/game_box_reply.h"

#include <algorithm>
#include <array>

#include "platform/text/rich_text.h"
#include "protocol/text.h"

namespace brambleroo {
namespace {

constexpr std::size_t shownStatistics = 10;
constexpr std::size_t shownHighlights = 9;
constexpr double maxShapeSize = 1e6;  // room for thousands of achievements

// The four lists split at "|" and the two of flags, one character each, with the most that each may hold.
template <class Member>
struct List {
    const char* key;
    std::size_t most;
    Member GameBoxReply::*member;
    std::size_t kept = most;  // the first so many, which are all that a card shows
};
using Elements = List<std::vector<std::string>>;
using Flags = List<std::string>;
constexpr std::array elementLists{
    Elements{"highlightedAchievements", GameBoxReply::mostAchievements,
             &GameBoxReply::highlightedAchievements, shownHighlights},
    Elements{"achievementText", GameBoxReply::mostAchievements, &GameBoxReply::achievementsText},
    Elements{"gameStats", GameBoxReply::mostStatistics, &GameBoxReply::gameStatsStat, shownStatistics},
    Elements{"gameStatTitle", GameBoxReply::mostStatistics, &GameBoxReply::gameStatsTitle, shownStatistics},
};
constexpr std::array flagLists{
    Flags{"achievementArray", GameBoxReply::mostAchievements, &GameBoxReply::achievementArray},
    Flags{"inventoryArray", GameBoxReply::mostInventoryItems, &GameBoxReply::inventoryArray},
};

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

// No more of a text than a text field would keep.
std::string shown(std::string_view text) {
    return std::string(text.substr(0, longestText + longestCharacter));
}

// Each into its member, unless it is missing or too long.
bool readList(const protocol::Form& reply, const Elements& list, GameBoxReply& record) {
    const std::optional<std::string> text = reply.find(list.key);
    std::optional<std::vector<std::string>> elements =
        text ? protocol::splitAtMost(*text, list.most) : std::nullopt;
    if (!elements) return false;
    std::vector<std::string>& kept = record.*list.member;
    for (std::size_t k = 0; k < std::min(elements->size(), list.kept); ++k)
        kept.push_back(shown((*elements)[k]));
    return true;
}

std::size_t bytesOf(const std::string& text) {
    return sizeof text + text.capacity();
}

std::size_t bytesOf(const std::vector<std::string>& texts) {
    std::size_t bytes = sizeof texts;
    for (const std::string& text : texts) bytes += bytesOf(text);
    return bytes;
}

bool readList(const protocol::Form& reply, const Flags& list, GameBoxReply& record) {
    std::optional<std::string> flags = reply.find(list.key);
    if (!flags || flags->size() > list.most) return false;
    record.*list.member = std::move(*flags);
    return true;
}

}  // namespace

std::optional<GameBoxReply> GameBoxReply::read(const protocol::Form& reply) {
    GameBoxReply record{
        .shapeSize =
            std::clamp(protocol::parseNumber(reply.text("shapeSize")).value_or(0), 0.0, maxShapeSize),
        .gameTitle = shown(reply.text("gameTitle")),
        .numOfAchievements = count(reply.text("numOfAchievements")),
        .numOfInventory = count(reply.text("numOfInventory")),
        .timeStamp = shown(reply.text("timeStamp")),
        .gameXP = shown(reply.text("gameXP")),
        .amountEarnedWhenActivated = shown(reply.text("amountEarnedWhenActivated")),
        .appleURL = reply.text("appleURL"),
        .androidURL = reply.text("androidURL"),
        .appleTabletURL = reply.text("appleTabletURL"),
        .androidTabletURL = reply.text("androidTabletURL"),
    };
    if (record.numOfAchievements > mostAchievements || record.numOfInventory > mostInventoryItems) return {};
    const auto readInto = [&](const auto& list) { return readList(reply, list, record); };
    if (!std::ranges::all_of(elementLists, readInto) || !std::ranges::all_of(flagLists, readInto)) return {};
    return record;
}

std::size_t GameBoxReply::bytes() const {
    std::size_t bytes = sizeof *this;
    for (const std::string* text :
         {&gameTitle, &timeStamp, &achievementArray, &inventoryArray, &gameXP, &amountEarnedWhenActivated,
          &appleURL, &androidURL, &appleTabletURL, &androidTabletURL}) {
        bytes += bytesOf(*text);
    }
    for (const auto* texts : {&highlightedAchievements, &achievementsText, &gameStatsStat, &gameStatsTitle}) {
        bytes += bytesOf(*texts);
    }
    return bytes;
}

bool GameBoxReply::earned(std::size_t achievement) const {
    return isSet(achievementArray, achievement);
}

bool GameBoxReply::owns(std::size_t item) const {
    return isSet(inventoryArray, item);
}

std::string GameBoxReply::statisticsText() const {
    std::string text;
    for (std::size_t line = 0; line < std::min(gameStatsTitle.size(), shownStatistics); ++line) {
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

std::string GameBoxReply::takeStoreLink(const ArcadeOptions& device) {
    std::string link;
    for (const Store& store : stores) {
        std::string taken = std::exchange(this->*store.link, {});
        if (store.operatingSystem == device.operatingSystem && store.deviceType == device.deviceType)
            link = std::move(taken);
    }
    return link;
}

}  // namespace brambleroo
