/*
 * Reads the pitches, bar marks and chords of a score and tells which chord sounds at a tick. A
 * line of chords is cut into bars, and each chord is stored under the tick at which it starts, so
 * a lookup is a search for the last start. Chords hold a root without an octave and the intervals
 * above it; actual keys are worked out from the `low` that the caller gives.
 */
#include "sounds/score/harmony.h"

#include <algorithm>
#include <optional>

namespace bake {
namespace {

// A letter's index is its distance from C in semitones, as with G at 7; the spaces hold the places
// of the black keys.
constexpr std::string_view letterBySemitone = "C D EF G A B";
constexpr int lastBar = 200;

struct Quality {
    std::string_view suffix;
    std::string_view semitones;  // one letter for each of the octave's twelve
};

// An 'x' at index n means that the chord has the note n semitones above its root: the major chord
// has 0, 4 and 7.
constexpr Quality qualities[] = {
    {"", "x...x..x...."},   {"m", "x..x...x...."},    {"7", "x...x..x..x."},
    {"m7", "x..x...x..x."}, {"maj7", "x...x..x...x"}, {"sus", "x....x.x...."},
};

// Takes a letter and its accidental off the front of `text`; gives the semitones above C.
std::optional<int> takePitchClass(std::string_view& text) {
    const auto letter = text.empty() ? text.npos : letterBySemitone.find(text.front());
    if (letter == text.npos) return std::nullopt;
    // Gives 1 for a sharp, -1 for a flat and 0 for neither. The sum is not wrapped, so "Cb" is -1
    // and "Cb4" lands just below C4, at 59.
    const int accidental = text.substr(1).starts_with('#') - text.substr(1).starts_with('b');
    text.remove_prefix(accidental == 0 ? 1 : 2);
    return static_cast<int>(letter) + accidental;
}

int semitonesUp(int from, int to) {
    // The remainder of a negative number is negative or zero in C++, hence the added octave: from
    // 9 up to 0 is 3, not -9.
    return ((to - from) % octave + octave) % octave;
}

}  // namespace

int parsePitch(const Statement& statement, std::string_view text) {
    std::string_view rest = text;
    const auto pitchClass = takePitchClass(rest);
    if (!pitchClass || rest.size() != 1 || rest.front() < '0' || rest.front() > '8') {
        throw ScoreError(statement, "'" + std::string(text) + "' is not a note");
    }
    // C4 is 60, so octave 0 starts at 12: "F#4" is 6 + 12 * 5 = 66.
    return *pitchClass + octave * (rest.front() - '0' + 1);
}

// Drops the first character unchecked; callers test for '@'. Bars count from 1, so "@3" with 192
// ticks to a bar is 384.
int parseBarMark(const Statement& statement, std::string_view text, int barTicks) {
    return static_cast<int>(parseNumber(statement, text.substr(1), 1, lastBar) - 1) * barTicks;
}

Chord::Chord(const Statement& statement, std::string_view name) {
    std::string_view suffix = name;
    const auto root = takePitchClass(suffix);
    const auto quality = std::ranges::find(qualities, suffix, &Quality::suffix);
    if (!root || quality == std::end(qualities)) {
        throw ScoreError(statement, "'" + std::string(name) + "' is not a chord");
    }
    root_ = *root;
    // Goes upwards, which leaves the intervals sorted as the binary search in `voicing` needs.
    for (int interval = 0; interval < octave; ++interval) {
        if (quality->semitones[interval] == 'x') intervals_.push_back(interval);
    }
}

int Chord::member(std::size_t index, int low) const {
    // For G over a `low` of 48 the root is 48 + 7 = 55 and the third 59.
    return low + semitonesUp(low, root_) + intervals_.at(index);
}

// The lowest note need not be the root: one octave of G from 48 gives 50, 55 and 59.
std::vector<int> Chord::voicing(int low, int octaves) const {
    std::vector<int> pitches;
    for (int pitch = low; pitch < low + octaves * octave; ++pitch) {
        if (std::ranges::binary_search(intervals_, semitonesUp(root_, pitch))) pitches.push_back(pitch);
    }
    return pitches;
}

void Harmony::add(const Statement& line, int barTicks) {
    int barStart = 0;
    std::vector<Chord> bar;
    for (const auto& word : line.words) {
        if (word.starts_with('@')) {
            barStart = parseBarMark(line, word, barTicks);
        } else if (word != "|") {
            bar.emplace_back(line, word);
        } else {
            const int count = static_cast<int>(bar.size());
            for (int i = 0; i < count; ++i)
                changes_.insert_or_assign(barStart + barTicks * i / count, bar[i]);
            barStart += barTicks;
            bar.clear();
        }
    }
    if (!bar.empty()) throw ScoreError(line, "the last bar is not closed with '|'");
}

const Chord& Harmony::at(int tick, const Statement& asker) const {
    // The first change after the tick; the one before it is sounding, even if it starts exactly at
    // the tick.
    const auto next = changes_.upper_bound(tick);
    if (next == changes_.begin()) throw ScoreError(asker, "this part follows chords, but none is sounding");
    return std::prev(next)->second;
}

}  // namespace bake
