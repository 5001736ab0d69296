#pragma once

#include <string_view>

#include "engine/assets/music_sections.h"
#include "platform/core/random.h"

namespace brambleroo {

// The endless random walk over the segments of the run's music.
class MusicWalk {
public:
    // Starts in section 1 or 7.
    void restart(Random& random) {
        randSound_ = drawSegment(random);
        randomInitialSound_ = random.below(2) == 0 ? 0 : 6;
    }

    // On to any segment of the section that the current one leads to.
    void step(Random& random) {
        randomInitialSound_ = segment().back() - '1';
        randSound_ = drawSegment(random);
    }

    std::string_view segment() const { return SoundArray[randomInitialSound_][randSound_]; }

private:
    static int drawSegment(Random& random) { return random.below(std::tuple_size_v<MusicSection>); }

    int randomInitialSound_ = 0;  // the section
    int randSound_ = 0;           // the segment in it
};

}  // namespace brambleroo
