// bake-sounds ART_DIR CONTENT_DIR [NAME_FILTER...]
// Bakes the scores of ART_DIR/sound into MP3s: all of them, or those whose name contains a filter.

#include <algorithm>
#include <fstream>
#include <iostream>
#include <span>

#include "sounds/score/songbook.h"
#include "sounds/studio/mixdown.h"
#include "sounds/studio/mp3.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

// A filter matches anywhere in a name, and one match is enough to keep a sound; with no filters
// all are kept. An empty choice is an error, so a mistyped filter does not pass for a successful
// run.
std::vector<Sound> chooseSounds(const fs::path& scores, std::span<const std::string> filters) {
    auto sounds = readSongbook(scores);
    std::erase_if(sounds, [&](const Sound& sound) {
        const auto matches = [&](const std::string& filter) {
            return sound.name.find(filter) != filter.npos;
        };
        return !filters.empty() && std::ranges::none_of(filters, matches);
    });
    if (sounds.empty()) throw std::runtime_error(scores.string() + ": has no such sound");
    return sounds;
}

void writeFile(const fs::path& file, const std::vector<unsigned char>& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    // Some write errors show only when the buffer is emptied, so the flush comes before the test.
    if (!out.flush()) throw std::runtime_error(file.string() + ": cannot be written");
}

// Chooses the sounds first, so a bad filter stops the run before a folder is made. The bank is
// loaded once and shared by all the sounds. Each file is written as soon as its sound is mixed, so
// those done before a failure remain.
void bakeSounds(const fs::path& art, const fs::path& content, std::span<const std::string> filters) {
    const auto sounds = chooseSounds(art / "sound", filters);
    const Bank bank(INSTRUMENT_BANK);
    const fs::path folder = content / "BUNDLED_CONTENT" / "Sounds";
    fs::create_directories(folder);
    for (const Sound& sound : sounds) {
        writeFile(folder / (sound.name + ".mp3"),
                  encodeMp3(mixDown(sound, bank), sound.settings.whole("channels")));
    }
    std::cout << "Baked " << sounds.size() << " sounds into " << folder.string() << '\n';
}

}  // namespace
}  // namespace bake

// Exits with 2 for missing arguments, 1 for a failed bake and 0 otherwise.
int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() < 2) {
        std::cerr << "usage: bake-sounds ART_DIR CONTENT_DIR [NAME_FILTER...]\n";
        return 2;
    }
    try {
        // What follows the two folders is the filters; with just two arguments the span is empty,
        // which selects every sound.
        bake::bakeSounds(arguments[0], arguments[1], std::span(arguments).subspan(2));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
