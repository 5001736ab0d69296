#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "sounds/score/notation.h"
#include "sounds/score/settings.h"

namespace bake {

// All that one instrument does in a sound. A player has notes; a throat or a rustle has only settings.
struct Part {
    Statement source;
    Settings instrument;
    std::vector<Note> notes;
};

struct Sound {
    std::string name;
    Settings settings{Subject::sound};
    std::vector<Part> parts;

    Pulse pulse() const { return {settings.number("tempo"), settings.whole("meter")}; }
};

// Every sound of the .score files at and below `folder`, by name. Throws ScoreError at the first fault.
std::vector<Sound> readSongbook(const std::filesystem::path& folder);

}  // namespace bake
