/*
 * Turns a folder of score files into sounds in two stages. Reading collects the named instruments,
 * sounds and sketches of all files; only then is each sound arranged from its own lines and those
 * of its sketches. A name may therefore be used before its definition or in another file. What
 * stands in a sketch's lines is checked only when a sound uses it.
 */
#include "sounds/score/songbook.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace bake {
namespace {

// The sound itself has depth 0, so eight sketches may hang below it in a chain. A ring passes that
// depth too, and so ends in an error instead of endless recursion.
constexpr int deepestNesting = 8;

const std::map<std::string, Subject> instrumentKinds = {
    {"player", Subject::player}, {"throat", Subject::throat}, {"rustle", Subject::rustle}};

// A `sound` or `sketch` line and the lines under it.
struct Block {
    Statement header;
    std::vector<Statement> lines;
};

// The first word after the head. Sounds become files of that name, so it is kept plain.
const std::string& nameOf(const Statement& statement) {
    // The parameter is an unsigned char because std::isalnum is undefined for negative values,
    // which a plain char can hold for letters beyond ASCII.
    const auto isPlain = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
    if (statement.words.empty() || !std::ranges::all_of(statement.words.front(), isPlain)) {
        throw ScoreError(statement, "'" + statement.head + "' needs a name of letters, digits and '_'");
    }
    return statement.words.front();
}

// The reference stays valid while more names are added, since a std::map does not move its
// entries. `Songbook::read` relies on this for its open block.
template <typename Value>
Value& define(std::map<std::string, Value>& names, const Statement& statement, Value value) {
    const auto [entry, isNew] = names.emplace(nameOf(statement), std::move(value));
    if (!isNew) throw ScoreError(statement, "'" + entry->first + "' is defined twice");
    return entry->second;
}

// `asker` is the line that uses the name, so the error points there.
template <typename Value>
const Value& lookUp(const std::map<std::string, Value>& names, const std::string& name,
                    const Statement& asker) {
    const auto entry = names.find(name);
    if (entry == names.end()) throw ScoreError(asker, "'" + name + "' is not defined");
    return entry->second;
}

// Lines of one player with the same settings make one part, so that they are balanced as one.
void addNotes(Sound& sound, const Statement& line, const Settings& player, const Harmony& harmony) {
    // Compares complete settings, usual values included: a line with `pan=0` joins one that leaves
    // an unset `pan` out, while a different `hold` starts a new part. The part keeps its first
    // line as the source for later errors.
    auto part = std::ranges::find(sound.parts, player, &Part::instrument);
    if (part == sound.parts.end()) part = sound.parts.insert(part, {line, player});
    std::ranges::copy(readNotes(line, player, sound.pulse(), harmony), std::back_inserter(part->notes));
}

class Songbook {
public:
    void read(const std::filesystem::path& file) {
        // Starts empty for each file, so a block cannot run on into the next file.
        Block* open = nullptr;
        for (const Statement& statement : readStatements(file)) {
            // Instrument kinds are tested first and leave `open` alone: a `player` line amid a
            // sound defines an instrument, and the lines after it still belong to that sound.
            if (const auto kind = instrumentKinds.find(statement.head); kind != instrumentKinds.end()) {
                define(instruments_, statement, Settings(kind->second)).apply(statement);
            } else if (statement.head == "sound" || statement.head == "sketch") {
                open = &define(blocks_, statement, Block{statement});
            } else if (open) {
                open->lines.push_back(statement);
            } else {
                throw ScoreError(statement, "'" + statement.head + "' stands outside any sound or sketch");
            }
        }
    }

    std::vector<Sound> sounds() const {
        std::vector<Sound> sounds;
        // The map is sorted by name, which gives the result its order.
        for (const auto& [name, block] : blocks_) {
            if (block.header.head == "sound") sounds.push_back(arrange(block));
        }
        return sounds;
    }

private:
    Sound arrange(const Block& block) const {
        Sound sound{.name = nameOf(block.header)};
        // Has to come before any call of `pulse`, because it fills in the tempo and meter that the
        // chords and notes are read with.
        const auto lines = gather(block, sound.settings, 0);
        Harmony harmony;
        // All chords are collected before the first part is read, so a `chords` line may stand
        // below the notes that need it.
        for (const Statement& line : lines) {
            if (line.head == "chords") harmony.add(line, sound.pulse().barTicks());
        }
        for (const Statement& line : lines) {
            if (line.head != "chords") addPart(sound, line, harmony);
        }
        // With `bars` alone a sound is valid and has no parts. `whole` cuts off fractions, so
        // `bars=0.5` counts as 0 here.
        if (sound.parts.empty() && sound.settings.whole("bars") == 0) {
            throw ScoreError(block.header, "a sound needs parts or 'bars'");
        }
        return sound;
    }

    // The lines of the sketches that the block names and then its own; settings pile up in that order too.
    std::vector<Statement> gather(const Block& block, Settings& settings, int depth) const {
        if (depth > deepestNesting)
            throw ScoreError(block.header, "sketches are built on each other in a ring");
        std::vector<Statement> lines;
        // Word 0 is the block's own name; the sketches follow it.
        for (std::size_t i = 1; i < block.header.words.size(); ++i) {
            const Block& sketch = lookUp(blocks_, block.header.words[i], block.header);
            std::ranges::move(gather(sketch, settings, depth + 1), std::back_inserter(lines));
        }
        // Applied after the sketches so that the block overrides them: `tempo=90` in a sketch and
        // `tempo=120` in the sound's header give 120.
        settings.apply(block.header);
        std::ranges::copy(block.lines, std::back_inserter(lines));
        return lines;
    }

    void addPart(Sound& sound, const Statement& line, const Harmony& harmony) const {
        // Works on a copy, so the pairs on this line do not change the instrument for other lines.
        Settings instrument = lookUp(instruments_, line.head, line);
        instrument.apply(line);
        if (instrument.subject() == Subject::player) return addNotes(sound, line, instrument, harmony);
        if (!line.words.empty()) throw ScoreError(line, "'" + line.head + "' takes settings, not notes");
        // Unlike a player's lines, each line of a throat or rustle becomes a part of its own, even
        // with equal settings.
        sound.parts.push_back({line, instrument});
    }

    std::map<std::string, Settings> instruments_;
    std::map<std::string, Block> blocks_;
};

}  // namespace

std::vector<Sound> readSongbook(const std::filesystem::path& folder) {
    // Directory iteration has no fixed order. The sorted set makes the reading order, and thus
    // which fault is reported first, repeatable.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".score") files.insert(entry.path());
    }
    Songbook songbook;
    for (const auto& file : files) songbook.read(file);
    return songbook.sounds();
}

}  // namespace bake
