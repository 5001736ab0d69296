#pragma once

#include <optional>

#include "protocol/form.h"
#include "server/games/game.h"
#include "server/games/saves.h"

namespace brambleroo::server {

// The 17 variables from which the main page draws a game's card. Without a save the game is not activated.
protocol::Form buildGameBox(const Game& game, const std::optional<Save>& save);

}  // namespace brambleroo::server
