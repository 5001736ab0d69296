#pragma once

#include <vector>

#include "sounds/score/harmony.h"
#include "sounds/score/settings.h"

namespace bake {

struct Note {
    double start;  // seconds
    double length;
    int pitch;
    int velocity;
};

// How one sound counts its time.
struct Pulse {
    double tempo;  // beats a minute
    int meter;     // beats a bar

    int barTicks() const { return meter * ticksPerBeat; }
    double seconds(int ticks) const { return ticks * 60 / (tempo * ticksPerBeat); }
};

// The notes that `player` makes of one line of steps; art/sound/README.md explains the notation.
std::vector<Note> readNotes(const Statement& line, const Settings& player, const Pulse& pulse,
                            const Harmony& harmony);

}  // namespace bake
