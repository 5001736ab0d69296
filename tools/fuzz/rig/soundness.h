#pragma once

#include "rig/fuzz.h"
#include "shell/game_state.h"

namespace brambleroo {

// Progress, wherever it came from, must reach the next device as it is.
inline void requireItTravels(const protocol::Progress& progress) {
    const std::string text = protocol::recordText(protocol::buildRecord(progress, 0));
    require(protocol::readRecord(protocol::splitRecord(text)) == progress, "progress survives its record");
}

}  // namespace brambleroo
