#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "protocol/form.h"
#include "shell/arcade_client.h"

namespace brambleroo {

// What the server knows of one player in one game. The counts are the server's word and may promise more
// than the game's sheets hold.
struct GameBoxReply {
    // What the largest real game box may need, with room to spare: our own game has 20 achievements, 17
    // items and 7 statistics. A record that counts or lists more is a bad reply, for each entry costs a
    // string, and each achievement a picture and four nodes.
    static constexpr std::size_t mostAchievements = 1000;
    static constexpr std::size_t mostInventoryItems = 1000;
    static constexpr std::size_t mostStatistics = 1000;

    double shapeSize = 0;  // decides the height of the expanded card, which is never measured
    std::string gameTitle;
    std::size_t numOfAchievements = 0;
    std::size_t numOfInventory = 0;
    std::string timeStamp;
    std::string achievementArray;  // one character for each
    std::string inventoryArray;
    std::string gameXP;
    std::vector<std::string> highlightedAchievements;
    std::vector<std::string> achievementsText;
    std::vector<std::string> gameStatsStat;
    std::vector<std::string> gameStatsTitle;
    std::string amountEarnedWhenActivated;
    std::string appleURL;
    std::string androidURL;
    std::string appleTabletURL;
    std::string androidTabletURL;

    // Nothing when one of the six lists is missing, or a count or a list is beyond its bound. Of the
    // texts, it keeps only what a card can show: the first statistics, and no text longer than a text
    // field keeps.
    static std::optional<GameBoxReply> read(const protocol::Form& reply);

    // Roughly what it holds in memory.
    std::size_t bytes() const;

    // Whether the player has activated the game.
    bool loggedInBefore() const { return gameXP != "0"; }
    bool earned(std::size_t achievement) const;
    bool owns(std::size_t item) const;

    // "title: value", one to a line and ten at most.
    std::string statisticsText() const;

    // Empty on a device that has no store.
    std::string storeLink(const ArcadeOptions& device) const;

    // The same, moved out; the other devices' links are let go.
    std::string takeStoreLink(const ArcadeOptions& device);
};

}  // namespace brambleroo
