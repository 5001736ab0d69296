#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/audio/sound_clip.h"
#include "platform/core/handle.h"
#include "platform/core/pinned.h"

namespace brambleroo {

class Mixer;
struct Playback;

// A remote control for one play of a sound. Dropping or replacing it leaves the sound playing. One that
// was never started, or whose sound is over, takes every call and does nothing.
class Channel {
public:
    Channel() = default;

    // From 0 to 1. Like `stop`, it fades over a few milliseconds.
    void setVolume(double volume);
    double volume() const;

    void stop();

    // Until it is stopped or its completion is raised.
    bool playing() const;

    // Called when the sound ends by itself, never after `stop`. Sounds started in the handler begin at
    // the very sample where this one ends; to make that possible the call comes a moment ahead of it.
    Handle onComplete(std::function<void()> handler);

private:
    friend class Audio;
    explicit Channel(std::shared_ptr<Playback> playback) : playback_(std::move(playback)) {}

    std::shared_ptr<Playback> playback_;
};

// Plays any number of sounds at once. They are mixed on the device's thread, so a late frame never
// tears them. Without a device nothing is decoded, and completions come by the count of frames.
class Audio : Pinned {
public:
    // How far ahead of a device completions are raised: the longest stall that leaves music gapless.
    static constexpr int completionLead = sampleRate / 5;

    explicit Audio(std::unique_ptr<AudioDevice> device);
    ~Audio();

    // Plays `clip` from its beginning, and `repeats` more times; a null clip gives an idle channel.
    // Sounds played between two pumps start together.
    Channel play(SoundClipPtr clip, double volume = 1, int repeats = 0);

    // Starts the sounds just played and raises the completions that are due. It is cheap: call it after
    // handling input between frames, and keep calling it while frames are stopped.
    void pump();

    // One frame has passed.
    void advance();

private:
    void startFresh(std::int64_t sample);
    std::shared_ptr<Playback> takeCompleted();

    std::vector<std::shared_ptr<Playback>> fresh_;
    std::vector<std::shared_ptr<Playback>> running_;
    std::int64_t silentPosition_ = 0;  // the time, in samples, when there is no device to keep it
    std::unique_ptr<Mixer> mixer_;
    std::unique_ptr<AudioDevice> device_;  // last, so that it stops before the mixer goes
};

}  // namespace brambleroo
