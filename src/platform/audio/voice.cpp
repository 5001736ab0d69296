/*
 * Plays a clip, with its repeats, into a mix that other voices share. The controlling thread
 * reaches the mixing one only through the atomics volume_ and stopped_, which addTo() reads once
 * per call. The stream, the play position and the current gain belong to the mixing thread alone.
 */
#include "platform/audio/voice.h"

#include <algorithm>
#include <array>

namespace brambleroo {

Voice::Voice(SoundClipPtr clip, int repeats, double volume)
    : clip_(std::move(clip)), length_(clip_->length() * (std::int64_t{1} + std::max(repeats, 0))) {
    setVolume(volume);
}

void Voice::setVolume(double volume) {
    volume_ = static_cast<float>(std::clamp(volume, 0.0, 1.0));
}

bool Voice::addTo(std::span<Sample> mix) {
    constexpr float step = 1.0F / rampLength;
    const bool stopping = stopped_;
    const float target = stopping ? 0 : volume_.load();
    // A voice begins at its full target instead of fading in. If it was stopped before its first
    // mix, it starts at 0 and ends with this call.
    if (played_ == 0) gain_ = target;

    std::array<Sample, 64> samples;
    for (auto out = mix.begin(); out != mix.end() && played_ < length_;) {
        const auto wanted = std::min<std::size_t>(samples.size(), mix.end() - out);
        for (const Sample& sample : std::span(samples).first(read({samples.data(), wanted}))) {
            // Moves at most 1/256 towards the target per sample, so a stop from full volume takes
            // 256 samples.
            gain_ = std::clamp(target, gain_ - step, gain_ + step);
            out->left += sample.left * gain_;
            out->right += sample.right * gain_;
            ++out;
        }
    }
    return played_ < length_ && !(stopping && gain_ == 0);
}

// Stops short at the end of each repeat.
std::size_t Voice::read(std::span<Sample> samples) {
    const std::int64_t intoClip = played_ % clip_->length();
    // At the start of each pass the old stream is spent, so a new one replaces it.
    if (intoClip == 0) stream_ = clip_->stream();
    const std::int64_t count = std::min<std::int64_t>(std::ssize(samples), clip_->length() - intoClip);
    stream_->read(samples.first(count));
    played_ += count;
    return count;
}

}  // namespace brambleroo
