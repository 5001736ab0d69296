/*
 * Parses .motion files, and the short track lists written in drawings, into Motion values. Line
 * splits a line into words that the read functions take from the left; anything wrong or left over
 * throws a Fault that names the place. Reader runs through a file and its includes, adding to one
 * map of motions, and applies each statement to the motion begun last. Order matters, since a
 * statement sees only what stands above it.
 */
#include "pictures/motion_file.h"

#include <charconv>
#include <deque>
#include <fstream>
#include <iterator>
#include <sstream>

#include "pictures/fault.h"

namespace bake {
namespace {

using std::filesystem::path;

const std::map<std::string, Channel> channels{{"x", Channel::x},
                                              {"y", Channel::y},
                                              {"rotate", Channel::rotate},
                                              {"skew", Channel::skew},
                                              {"scale", Channel::scale},
                                              {"scale-x", Channel::scaleX},
                                              {"scale-y", Channel::scaleY},
                                              {"squash", Channel::squash},
                                              {"opacity", Channel::opacity}};

// The words of one line, taken from the left.
class Line {
public:
    Line(const std::string& text, path place) : place_(std::move(place)) {
        // A "#" starts a comment. Without one, find gives npos and the whole line is kept.
        std::istringstream stream(text.substr(0, text.find('#')));
        words_.assign(std::istream_iterator<std::string>(stream), {});
    }

    bool done() const { return words_.empty(); }
    [[noreturn]] void fail(const std::string& what) const { throw Fault(place_, what); }

    void finish() const {
        if (!done()) fail(inQuotes(words_.front()) + " is not expected here");
    }

    // Removes the word only if it matches, so that callers can try one keyword after another.
    bool take(const std::string& word) {
        if (done() || words_.front() != word) return false;
        words_.pop_front();
        return true;
    }

    std::string word() {
        if (done()) fail("the line ends too soon");
        std::string first = words_.front();
        words_.pop_front();
        return first;
    }

    double number() { return toNumber(word()); }

    // "FRAME:VALUE", or a bare value that holds from the start.
    Key key() {
        const std::string text = word();
        const auto colon = text.find(':');
        // A colon splits "10:45" into frame 10 and value 45.
        if (colon == std::string::npos) return {0, toNumber(text)};
        return {toNumber(text.substr(0, colon)), toNumber(text.substr(colon + 1))};
    }

private:
    double toNumber(const std::string& text) const {
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole word must be a number: "12px" stops at the "p" and is refused. Reading *end is
        // allowed at the end of the text, because a std::string has a null there.
        if (error != std::errc{} || *end != '\0') fail(inQuotes(text) + " is not a number");
        return value;
    }

    path place_;
    std::deque<std::string> words_;
};

Track::Curve readCurve(Line& line) {
    if (line.take("wave")) return Track::Curve::wave;
    if (line.take("step")) return Track::Curve::step;
    // Smooth has no keyword. The word that did not match stays on the line as the first key.
    return line.take("linear") ? Track::Curve::linear : Track::Curve::smooth;
}

Track::Wave readWave(Line& line) {
    // Braces fix the order of the four reads from left to right, to match the fields: middle,
    // amplitude, period, peak frame.
    const Track::Wave wave{line.number(), line.number(), line.number(), line.number()};
    // valueAt divides by the period.
    if (wave.period <= 0) line.fail("a wave's period must be above 0");
    return wave;
}

std::vector<Key> readKeys(Line& line, const Motion& motion) {
    // The first key is required, and along relies on there being one.
    std::vector<Key> keys{line.key()};
    while (!line.done()) {
        const Key key = line.key();
        // Equal frames are refused as well, since the slope between two keys divides by the
        // distance between them. A bare value counts as frame 0, so "5 10:8" is fine but "0:5 8"
        // is not.
        if (key.frame <= keys.back().frame) line.fail("the keys' frames must rise");
        keys.push_back(key);
    }
    // In a loop of 20, a key at 20 would fall on the same spot as one at 0 in the next lap.
    if (motion.loops && keys.back().frame >= motion.frames) line.fail("a key lies past the end of the loop");
    return keys;
}

// "leg rotate linear 0:0 10:45" turns the part "leg" from 0 to 45 over ten frames.
void readTrack(Line& line, Motion& motion) {
    Track track;
    track.part = line.word();
    const std::string channel = line.word();
    if (!channels.contains(channel)) line.fail(inQuotes(channel) + " is not a channel");
    track.channel = channels.at(channel);
    track.curve = readCurve(line);
    if (track.curve == Track::Curve::wave) {
        track.wave = readWave(line);
    } else {
        track.keys = readKeys(line, motion);
    }
    // The track keeps the length of the loop it was written in, so it still repeats at that pace
    // when a longer motion borrows it.
    track.lap = motion.loops ? motion.frames : 0;
    motion.tracks.push_back(track);
}

void readSheet(Line& line, Motion& motion) {
    motion.sheet = line.word();
    if (line.take("at")) motion.sheetRate = static_cast<int>(line.number());
    // Without "at" the rate is stageRate, which passes.
    if (motion.sheetRate < stageRate) line.fail("\"at\" is for sheets that are played faster than the stage");
}

// "echo left right 15" copies the track of "leftLeg" to "rightLeg", 15 frames later. Only the
// first match in a name is replaced.
void readEcho(Line& line, Motion& motion) {
    const std::string from = line.word(), to = line.word();
    const double delay = line.number();
    // Goes through a copy, because the loop adds to the tracks. It also keeps the new ones from
    // being echoed by the same line.
    for (Track track : std::vector(motion.tracks)) {
        const std::size_t place = track.part.find(from);
        if (place == std::string::npos) continue;
        track.part.replace(place, from.size(), to);
        track.delay += delay;
        motion.tracks.push_back(track);
    }
}

class Reader {
public:
    Motions motions;

    void read(const path& file) {
        std::ifstream stream(file);
        if (!stream) throw Fault(file, "cannot be read");
        // The first file counts as depth 1, so a chain of eight files is read and a ninth is
        // refused, whether or not it is a real cycle.
        if (++depth_ > deepestInclude) throw Fault(file, "includes itself");
        int number = 0;
        for (std::string text; std::getline(stream, text);) {
            Line line(text, file.string() + ":" + std::to_string(++number));
            if (!line.done()) readStatement(line, file.parent_path());
            // Catches words that the statement did not use.
            line.finish();
        }
        --depth_;
    }

private:
    static constexpr int deepestInclude = 8;

    void readStatement(Line& line, const path& folder) {
        // The path is relative to the file with the include. Afterwards the current motion is the
        // last one begun there, if it began any.
        if (line.take("include")) return read(folder / line.word());
        if (line.take("motion")) return begin(line);
        if (!current_) line.fail("a \"motion\" line must come first");
        if (line.take("with")) return borrowTracks(line);
        if (line.take("bake")) return readSheet(line, *current_);
        if (line.take("echo")) return readEcho(line, *current_);
        // Whatever starts with no keyword is a track, so a part cannot be called "with" or "echo"
        // here.
        readTrack(line, *current_);
    }

    void begin(Line& line) {
        const auto [entry, isNew] = motions.try_emplace(line.word());
        if (!isNew) line.fail("there is already a motion " + inQuotes(entry->first));
        // The pointer stays valid as motions are added, because a std::map does not move its
        // entries.
        current_ = &entry->second;
        // Fractions are cut off, so 0.5 becomes 0 and is refused below.
        current_->frames = static_cast<int>(line.number());
        // Set before the motion's tracks are read, as they take their lap and the check on their
        // last key from it.
        current_->loops = line.take("loop");
        if (current_->frames < 1) line.fail("a motion needs at least one frame");
    }

    // "with NAME... [late FRAMES]": late tracks reach their frame 0 that many frames into this motion.
    void borrowTracks(Line& line) {
        std::vector<Track> borrowed;
        bool late = false;
        do {
            late = line.take("late");
            if (late) break;
            const std::string name = line.word();
            if (!motions.contains(name)) line.fail("no motion " + inQuotes(name) + " comes before this line");
            borrowed.insert(borrowed.end(), motions.at(name).tracks.begin(), motions.at(name).tracks.end());
        } while (!line.done());
        if (borrowed.empty()) line.fail("\"with\" names no motion");
        const double delay = late ? line.number() : 0;
        // Delays add up: a track already 3 late, borrowed "late 5", is 8 late.
        for (Track& track : borrowed) track.delay += delay;
        current_->tracks.insert(current_->tracks.end(), borrowed.begin(), borrowed.end());
    }

    Motion* current_ = nullptr;
    int depth_ = 0;
};

}  // namespace

Motions motionsOf(const path& drawing) {
    // The motions of cow.svg are in cow.motion beside it. A drawing without such a file has no
    // motions, which is no fault.
    const path file = path(drawing).replace_extension(".motion");
    Reader reader;
    if (exists(file)) reader.read(file);
    return reader.motions;
}

// "arm rotate 30; leg y 5" gives two tracks. The motion does not loop, so a bare value holds at
// every frame, and keys may lie at any frame.
Motion parseStill(const std::string& tracks, const path& writtenIn) {
    Motion still;
    std::istringstream stream(tracks);
    for (std::string text; std::getline(stream, text, ';');) {
        Line line(text, writtenIn);
        // Empty pieces, such as the one after a closing "; ", are skipped.
        if (!line.done()) readTrack(line, still);
        line.finish();
    }
    return still;
}

}  // namespace bake
