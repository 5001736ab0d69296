#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/audio/sound_clip.h"

namespace brambleroo {

// One play of a clip. The game's thread sets its volume and stops it; the device's thread mixes it.
class Voice {
public:
    // The samples over which a change of volume or a stop is spread, so that it makes no click (6 ms).
    static constexpr int rampLength = 256;

    Voice(SoundClipPtr clip, int repeats, double volume);

    // In samples, with all repeats.
    std::int64_t length() const { return length_; }

    void setVolume(double volume);
    double volume() const { return volume_; }
    void stop() { stopped_ = true; }
    bool stopped() const { return stopped_; }

    // Adds its next samples to `mix`. False once it has no more to give.
    bool addTo(std::span<Sample> mix);

private:
    std::size_t read(std::span<Sample> samples);

    const SoundClipPtr clip_;
    const std::int64_t length_;
    std::atomic<float> volume_;
    std::atomic<bool> stopped_ = false;

    std::unique_ptr<SampleStream> stream_;
    std::int64_t played_ = 0;
    float gain_ = 0;
};

}  // namespace brambleroo
