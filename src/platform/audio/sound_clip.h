#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace brambleroo {

// Samples a second, of every clip and of the mix.
inline constexpr int sampleRate = 44100;

// One instant of stereo sound; full scale is -1 to 1.
struct Sample {
    float left = 0;
    float right = 0;
};

// One pass through a clip. It must not outlive the clip.
class SampleStream {
public:
    virtual ~SampleStream() = default;

    // Fills `samples` with what comes next, and with silence beyond the end.
    virtual void read(std::span<Sample> samples) = 0;
};

// A loaded sound. It never changes, so any number of plays on any thread may share it.
class SoundClip {
public:
    virtual ~SoundClip() = default;

    // In samples; at least 1.
    virtual std::int64_t length() const = 0;
    virtual std::unique_ptr<SampleStream> stream() const = 0;
};

using SoundClipPtr = std::shared_ptr<const SoundClip>;

}  // namespace brambleroo
