// The game-state record, as the game adopts it and as the server merges it.
#include "rig/soundness.h"
#include "server/games/merge.h"

namespace brambleroo {

void fuzz(std::string_view input) {
    const auto progress = protocol::readRecord(protocol::splitRecord(input));
    if (!progress) return;
    requireItTravels(*progress);

    GameState state;
    state.adopt(*progress);
    requireItTravels(state.progress());
    requireItTravels(server::merge(state.progress(), *progress));
}

}  // namespace brambleroo
