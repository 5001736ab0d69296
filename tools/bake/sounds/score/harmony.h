#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "sounds/score/statement.h"

// Pitches are MIDI key numbers (C4 is 60). Time is in ticks from the sound's start.
namespace bake {

constexpr int octave = 12;
constexpr int ticksPerBeat = 48;

// "F#4" or "Bb2".
int parsePitch(const Statement& statement, std::string_view text);

// The tick at which the bar "@3" starts.
int parseBarMark(const Statement& statement, std::string_view text, int barTicks);

class Chord {
public:
    // "G", "Em", "D7", "Am7", "Cmaj7" or "Dsus".
    Chord(const Statement& statement, std::string_view name);

    // The root (0), third (1) or fifth (2), over the first root at or above `low`.
    int member(std::size_t index, int low) const;
    // Every note of the chord in the `octaves` from `low` up, rising.
    std::vector<int> voicing(int low, int octaves) const;

private:
    int root_;
    std::vector<int> intervals_;
};

// Which chord sounds when. A chord lasts until the next.
class Harmony {
public:
    // Adds a `chords` line, whose chords share their bar evenly.
    void add(const Statement& line, int barTicks);
    // Blames `asker` when no chord has started yet.
    const Chord& at(int tick, const Statement& asker) const;

private:
    std::map<int, Chord> changes_;
};

}  // namespace bake
