/*
 * Takes voices in on one thread and sums them on another. start() queues them in joining_, and
 * claim() moves them to sounding_, which only rendering touches. render() then mixes without the
 * lock and limits the result.
 */
#include "platform/audio/mixer.h"

#include <algorithm>

namespace brambleroo {

std::int64_t Mixer::start(std::span<const std::shared_ptr<Voice>> voices, std::int64_t sample) {
    const std::lock_guard lock(mutex_);
    sample = std::max(sample, position());
    for (const auto& voice : voices) joining_.push_back({voice, sample});
    return sample;
}

void Mixer::render(std::span<Sample> output) {
    const std::int64_t first = claim(std::ssize(output));
    std::ranges::fill(output, Sample{});
    std::erase_if(sounding_, [&](const Entry& entry) {
        // In a buffer that begins at 800, a voice due at 1000 gets a delay of 200; one due past
        // the buffer is kept for later.
        const std::int64_t delay = std::max<std::int64_t>(entry.start - first, 0);
        return delay < std::ssize(output) && !entry.voice->addTo(output.subspan(delay));
    });
    for (; !output.empty(); output = output.subspan(Limiter::blockLength))
        limiter_.exchange(output.first<Limiter::blockLength>());
}

// Closes the next `length` samples to newcomers, and returns the first of them.
std::int64_t Mixer::claim(std::int64_t length) {
    // The position advances under the lock that start() takes, so no voice is given a start in
    // samples already claimed.
    const std::lock_guard lock(mutex_);
    sounding_.insert(sounding_.end(), joining_.begin(), joining_.end());
    joining_.clear();
    return position_.fetch_add(length);
}

}  // namespace brambleroo
