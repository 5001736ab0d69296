#pragma once

#include <fluidsynth/types.h>

#include <filesystem>
#include <memory>

#include "sounds/score/songbook.h"
#include "sounds/studio/audio.h"

namespace bake {

// The sampled instruments of a SoundFont, played by FluidSynth.
class Bank {
public:
    explicit Bank(const std::filesystem::path& soundFont);

    // Each part gets a new synthesiser, so its samples do not depend on what was played before.
    Audio play(const Part& part, std::size_t frames) const;

private:
    std::shared_ptr<fluid_settings_t> settings_;
    std::shared_ptr<fluid_synth_t> fontOwner_;
};

}  // namespace bake
