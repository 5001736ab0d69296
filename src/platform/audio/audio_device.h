#pragma once

#include <functional>
#include <memory>
#include <span>

#include "platform/audio/sound_clip.h"

namespace brambleroo {

// Where the mix goes.
class AudioDevice {
public:
    // Samples asked for at a time (12 ms): little enough to feel instant, enough for a busy machine.
    static constexpr int bufferLength = 512;

    using Render = std::function<void(std::span<Sample, bufferLength>)>;

    virtual ~AudioDevice() = default;

    // From now until its destruction the device calls `render`, on any one thread, for each buffer.
    virtual void start(Render render) = 0;
};

// The system's default output. Null when there is none.
std::unique_ptr<AudioDevice> openAudioDevice();

}  // namespace brambleroo
