#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "server/games/game.h"

namespace brambleroo::server {

// The arcade's games and every award that it gives. Read once; a look-up that finds nothing throws Refusal.
class Catalogue {
public:
    // Each folder in `gamesFolder` whose name is a number is a game.
    explicit Catalogue(const std::filesystem::path& gamesFolder);

    const std::vector<Game>& games() const { return games_; }  // by rising id
    const Game& game(const std::string& gameID) const;

    // These two also know the social awards, under their game id of "-1".
    const std::vector<Award>& awards(const std::string& gameID) const;
    const Award& award(const std::string& gameID, const std::string& awardID) const;

private:
    std::vector<Game> games_;
    std::vector<Award> socialAwards_;
};

}  // namespace brambleroo::server
