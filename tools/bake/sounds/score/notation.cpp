/*
 * Turns one line of step notation into notes timed in seconds. A Stepper walks the words with a
 * cursor in ticks and leaves a list of strokes. For each stroke the loudness marks are then taken
 * off its word, which must happen before Fingering reads the rest as pitches, with the harmony at
 * that tick for chord notes. Ticks become seconds only at the end, through the Pulse.
 */
#include "sounds/score/notation.h"

#include <algorithm>

namespace bake {
namespace {

constexpr int wholeNoteTicks = 4 * ticksPerBeat;
constexpr int mostRepeats = 64;
constexpr int highestKey = 127;

constexpr int plainVelocity = 88;
constexpr int accent = 18;
constexpr int ghost = -22;
constexpr int leanOnTheBeat = 6;

// The index of a digit here is the index that Chord::member takes, so '5' asks for 2.
constexpr std::string_view chordMembers = "135";
constexpr std::string_view voicingRungs = "abcdef";

// What is struck at one step, and for how long it is held.
struct Stroke {
    int tick;
    int ticks;
    std::string word;
};

// Lays a line's words out in time.
class Stepper {
public:
    // Keeps a reference to `line`, which must outlive the Stepper.
    Stepper(const Statement& line, int barTicks) : line_(line), barTicks_(barTicks) {}

    // Moves the list out, so it can be called only on a Stepper that is being given up.
    std::vector<Stroke> strokes() && {
        for (const auto& word : line_.words) take(word);
        return std::move(strokes_);
    }

private:
    void take(const std::string& word) {
        if (word == "|") return checkBarLine();
        if (word == "-") return sustain();
        if (word.starts_with('@')) return jump(word);
        if (word.starts_with('/')) return changeStep(word);
        if (word.starts_with("|x")) return repeat(word);
        // Any other word is taken for a stroke unchecked; a wrong one is reported when its pitches
        // are read. A "." only moves the cursor on.
        if (word != ".") strokes_.push_back({tick_, step_, word});
        tick_ += step_;
    }

    void checkBarLine() const {
        if (tick_ % barTicks_ == 0) return;
        // Names the bar whose end is nearest: with 192 ticks to a bar, 168 and 216 both blame bar
        // 1. A cursor in the first half of the first bar would give 0, hence the lower limit.
        const int nearestBar = std::max(1, (tick_ + barTicks_ / 2) / barTicks_);
        throw ScoreError(line_, "bar " + std::to_string(nearestBar) + " has too few or too many steps");
    }

    // The last stroke must end exactly at the cursor, so a '-' after a rest is an error.
    void sustain() {
        if (strokes_.empty() || strokes_.back().tick + strokes_.back().ticks != tick_) {
            throw ScoreError(line_, "'-' follows no note");
        }
        strokes_.back().ticks += step_;
        tick_ += step_;
    }

    void jump(const std::string& word) { tick_ = passageStart_ = parseBarMark(line_, word, barTicks_); }

    void changeStep(const std::string& word) {
        const auto division = static_cast<int>(parseNumber(line_, word.substr(1), 1, wholeNoteTicks));
        // Steps must be whole ticks: "/8" gives 192 / 8 = 24, while "/5" is refused. The new step
        // lasts until the next change.
        if (wholeNoteTicks % division != 0) throw ScoreError(line_, "'" + word + "' is not a step length");
        step_ = wholeNoteTicks / division;
    }

    // The passage runs from the last jump or repeat, or the line's start, and `times` counts its
    // first playing. After one bar of 192 ticks, "|x3" adds copies at 192 and 384 and leaves the
    // cursor at 576.
    void repeat(const std::string& word) {
        checkBarLine();
        const auto times = static_cast<int>(parseNumber(line_, word.substr(2), 2, mostRepeats));
        const int span = tick_ - passageStart_;
        // Walks a copy, because adding to `strokes_` would invalidate the loop's iterators. The
        // copies are added stroke by stroke, so the list need not stay in order of time.
        for (Stroke stroke : std::vector(strokes_)) {
            if (stroke.tick < passageStart_) continue;
            for (int again = 1; again < times; ++again) {
                stroke.tick += span;
                strokes_.push_back(stroke);
            }
        }
        // The next passage starts here too, so a second repeat does not take in the first.
        tick_ = passageStart_ += span * times;
    }

    const Statement& line_;
    int barTicks_;
    int step_ = ticksPerBeat / 2;
    int tick_ = 0;
    int passageStart_ = 0;
    std::vector<Stroke> strokes_;
};

// Takes every `mark` off the end of `word` and counts them.
int takeMarks(std::string& word, char mark) {
    int count = 0;
    for (; word.ends_with(mark); ++count) word.pop_back();
    return count;
}

// Shortens the stroke's word. '!' comes off before '?', so a word with both has to end in "?!".
// One accent on a beat gives 88 + 18 + 6 = 112; two would give 130 and are held to 127. The lower
// limit is 1 because MIDI treats velocity 0 as a note's end.
int takeVelocity(Stroke& stroke) {
    const int accents = takeMarks(stroke.word, '!');
    const int ghosts = takeMarks(stroke.word, '?');
    const int lean = stroke.tick % ticksPerBeat == 0 ? leanOnTheBeat : 0;
    return std::clamp(plainVelocity + accents * accent + ghosts * ghost + lean, 1, highestKey);
}

// Turns the words of one line into pitches.
struct Fingering {
    const Statement& line;
    const Harmony& harmony;
    int low;

    std::vector<int> pitches(const Stroke& stroke) const {
        if (stroke.word == "v") return harmony.at(stroke.tick, line).voicing(low, 1);
        // The same notes as "v" in falling order; the order matters because a strum starts them
        // one after another.
        if (stroke.word == "^") {
            const auto rising = pitches({stroke.tick, stroke.ticks, "v"});
            return {rising.rbegin(), rising.rend()};
        }
        std::vector<int> stack;
        for (auto& name : split(stroke.word, '+')) {
            const int octavesUp = takeMarks(name, '\'');
            const int octavesDown = takeMarks(name, ',');
            stack.push_back(pitch(name, stroke.tick) + octave * (octavesUp - octavesDown));
        }
        return stack;
    }

    int pitch(const std::string& name, int tick) const {
        if (name == "x") return low;
        // Longer names must be notes such as "F#4". A single character that is neither a member
        // nor a rung also goes to parsePitch, which rejects it for want of an octave.
        if (name.size() != 1) return parsePitch(line, name);
        if (const auto member = chordMembers.find(name); member != name.npos) {
            return harmony.at(tick, line).member(member, low);
        }
        const auto rung = voicingRungs.find(name);
        // Two octaves hold each chord note twice, so even a chord of three has the six rungs up to
        // 'f'.
        return rung == name.npos ? parsePitch(line, name) : harmony.at(tick, line).voicing(low, 2).at(rung);
    }
};

}  // namespace

std::vector<Note> readNotes(const Statement& line, const Settings& player, const Pulse& pulse,
                            const Harmony& harmony) {
    const Fingering fingering{line, harmony, player.whole("low")};
    std::vector<Note> notes;
    for (Stroke stroke : Stepper(line, pulse.barTicks()).strokes()) {
        const int velocity = takeVelocity(stroke);
        // Playing early must not move a note to before the sound starts.
        double start = std::max(0.0, pulse.seconds(stroke.tick) - player.number("early"));
        for (const int pitch : fingering.pitches(stroke)) {
            if (pitch < 0 || pitch > highestKey)
                throw ScoreError(line, "'" + stroke.word + "' is out of range");
            notes.push_back({start, pulse.seconds(stroke.ticks) * player.number("hold"), pitch, velocity});
            // Each further pitch of the stroke starts one strum later; the lengths stay the same.
            start += player.number("strum");
        }
    }
    if (notes.empty()) throw ScoreError(line, "'" + line.head + "' has no notes to play");
    return notes;
}

}  // namespace bake
