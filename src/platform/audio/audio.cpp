/*
 * Starts sounds in batches and tells the game when they end. play() only queues a playback in
 * fresh_; the next pump() or advance() moves it to running_ with its end sample worked out, and
 * takeCompleted() picks those that are due, earliest first. With a device the mixer keeps the
 * time, and without one advance() counts it in silentPosition_.
 */
#include "platform/audio/audio.h"

#include <algorithm>

#include "platform/audio/mixer.h"
#include "platform/core/signal.h"
#include "platform/motion/timeline.h"

namespace brambleroo {

static_assert(AudioDevice::bufferLength % Limiter::blockLength == 0);
// advance() divides these as integers, and a remainder would make silent time drift.
static_assert(sampleRate % frameRate == 0);

// The game's side of a voice.
struct Playback {
    std::shared_ptr<Voice> voice;
    std::int64_t end = 0;
    // Set before completed is raised, so playing() is already false inside the handlers.
    bool over = false;
    Signal<> completed;
};

void Channel::setVolume(double volume) {
    if (playback_) playback_->voice->setVolume(volume);
}

double Channel::volume() const {
    return playback_ ? playback_->voice->volume() : 0;
}

void Channel::stop() {
    if (playback_) playback_->voice->stop();
}

bool Channel::playing() const {
    return playback_ && !playback_->over && !playback_->voice->stopped();
}

Handle Channel::onComplete(std::function<void()> handler) {
    return playing() ? playback_->completed.connect(std::move(handler)) : Handle();
}

Audio::Audio(std::unique_ptr<AudioDevice> device)
    : mixer_(std::make_unique<Mixer>()), device_(std::move(device)) {
    if (device_) device_->start([&mixer = *mixer_](std::span<Sample> buffer) { mixer.render(buffer); });
}

// Defined here because Mixer is only declared in the header, and destroying it needs the full
// type.
Audio::~Audio() = default;

Channel Audio::play(SoundClipPtr clip, double volume, int repeats) {
    if (!clip) return {};
    const auto& playback = fresh_.emplace_back(std::make_shared<Playback>());
    playback->voice = std::make_shared<Voice>(std::move(clip), repeats, volume);
    return Channel(playback);
}

void Audio::pump() {
    // Empties fresh_ first, so that what the loop starts at a playback's end was played by its
    // handlers alone.
    startFresh(silentPosition_);
    while (const auto playback = takeCompleted()) {
        playback->over = true;
        playback->completed.emit();
        // A sound played in the handler of one that ends at sample 10000 is asked to start at
        // 10000, though the call came earlier. If it is due already, the loop completes it too.
        startFresh(playback->end);
    }
}

void Audio::advance() {
    // Sounds played since the last frame start before the clock moves, so this frame counts
    // towards their length.
    startFresh(silentPosition_);
    if (!device_) silentPosition_ += sampleRate / frameRate;
    pump();
}

void Audio::startFresh(std::int64_t sample) {
    if (device_ && !fresh_.empty()) {
        std::vector<std::shared_ptr<Voice>> voices;
        for (const auto& playback : fresh_) voices.push_back(playback->voice);
        // Ends are counted from the sample the mixer returns, which all voices of the batch share.
        sample = mixer_->start(voices, sample);
    }
    for (const auto& playback : fresh_) {
        playback->end = sample + playback->voice->length();
        running_.push_back(playback);
    }
    fresh_.clear();
}

// The earliest of those that are due, or null.
std::shared_ptr<Playback> Audio::takeCompleted() {
    // Stopped sounds leave here without completing, which is why their handlers are never called.
    std::erase_if(running_, [](const auto& playback) { return playback->voice->stopped(); });
    const std::int64_t horizon = device_ ? mixer_->position() + completionLead : silentPosition_;
    const auto earliest = std::ranges::min_element(running_, {}, &Playback::end);
    if (earliest == running_.end() || (*earliest)->end > horizon) return nullptr;
    auto playback = std::move(*earliest);
    running_.erase(earliest);
    return playback;
}

}  // namespace brambleroo
