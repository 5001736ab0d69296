#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "protocol/form.h"
#include "server/points/award.h"

namespace brambleroo::server {

// A line of a game box: the whole part of one slot of the player's record, between a title and a suffix.
struct Statistic {
    std::string title;
    size_t slot;
    std::string suffix;
};

// One game of the arcade, as the game.json beside its pictures describes it.
struct Game {
    std::string id;
    std::string title;
    std::vector<Award> awards;              // by award id; never empty
    std::vector<std::string> achievements;  // their texts; never empty
    size_t inventoryCount;
    std::vector<Statistic> statistics;
    protocol::Form storeLinks;  // under the four names that a game box has for them

    const Award& firstSyncBonus() const { return awards.front(); }
};

// The game's id is the name of its folder. Throws, naming the file, when the description is faulty.
Game readGame(const std::filesystem::path& folder);

}  // namespace brambleroo::server
