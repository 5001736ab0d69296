#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/audio/limiter.h"
#include "platform/audio/voice.h"

namespace brambleroo {

// Sums voices on the device's thread. Its time is the count of samples mixed so far.
class Mixer {
public:
    // The first sample that a voice can still start at.
    std::int64_t position() const { return position_; }

    // Starts all of `voices` together at `sample`, or as soon as possible if that has passed. Returns when.
    std::int64_t start(std::span<const std::shared_ptr<Voice>> voices, std::int64_t sample);

    // `output` must hold a whole number of the limiter's blocks.
    void render(std::span<Sample> output);

private:
    struct Entry {
        std::shared_ptr<Voice> voice;
        std::int64_t start;
    };

    std::int64_t claim(std::int64_t length);

    std::mutex mutex_;  // never held while mixing, so that the game does not wait for the decoders
    std::vector<Entry> joining_;
    std::atomic<std::int64_t> position_ = 0;

    std::vector<Entry> sounding_;
    Limiter limiter_;
};

}  // namespace brambleroo
