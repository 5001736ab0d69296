/*
 * Loads the games from their folders once and answers look-ups from memory. The social awards come
 * from a built-in table and are kept apart, so they are found by their own game id but do not
 * appear among the games. Look-ups return references into the catalogue, which must therefore
 * outlive their use.
 */
#include "server/games/catalogue.h"

#include <algorithm>

#include "protocol/arcade.h"
#include "protocol/text.h"
#include "server/points/social_awards.h"
#include "server/refusal.h"

namespace brambleroo::server {
namespace {

// A game reads an id as a number and writes it out again to find the folder, so "03" would not do.
bool isGameID(const std::string& name) {
    // A name that is no number gives 0 and fails the first test. "3.5" is cut to 3 and fails the
    // second.
    const int number = protocol::wholeNumber(name);
    return number > 0 && std::to_string(number) == name;
}

}  // namespace

Catalogue::Catalogue(const std::filesystem::path& gamesFolder) {
    for (const auto& entry : std::filesystem::directory_iterator(gamesFolder)) {
        // Other names are passed over silently, but a faulty description in a numbered folder
        // throws and ends the construction.
        if (isGameID(entry.path().filename())) games_.push_back(readGame(entry.path()));
    }
    // Sorted by value, since as text "10" would come before "2". std::stoi cannot fail on names
    // that isGameID let through.
    std::ranges::sort(games_, {}, [](const Game& game) { return std::stoi(game.id); });

    for (const SocialAction& action : socialActions) {
        // The id is the action's place in the table, so reordering the table would give existing
        // ids to other awards.
        socialAwards_.push_back({protocol::socialGameID, std::to_string(socialAwards_.size()), action.points,
                                 action.text, action.repeat});
    }
}

const Game& Catalogue::game(const std::string& gameID) const {
    const auto found = std::ranges::find(games_, gameID, &Game::id);
    if (found == games_.end()) throw Refusal("Unknown game");
    return *found;
}

const std::vector<Award>& Catalogue::awards(const std::string& gameID) const {
    return gameID == protocol::socialGameID ? socialAwards_ : game(gameID).awards;
}

const Award& Catalogue::award(const std::string& gameID, const std::string& awardID) const {
    const std::vector<Award>& offered = awards(gameID);
    const auto found = std::ranges::find(offered, awardID, &Award::awardID);
    if (found == offered.end()) throw Refusal("Unknown award");
    return *found;
}

}  // namespace brambleroo::server
