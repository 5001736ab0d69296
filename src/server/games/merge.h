#pragma once

#include "protocol/game_state_record.h"

namespace brambleroo::server {

// The progress that holds all that either side has achieved. Merging either side into the result again
// changes nothing, which is why devices settle. Clocks play no part.
protocol::Progress merge(const protocol::Progress& device, const protocol::Progress& stored);

}  // namespace brambleroo::server
