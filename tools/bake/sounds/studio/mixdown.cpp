#include "sounds/studio/mixdown.h"

#include <algorithm>
#include <cmath>

#include "sounds/studio/filter.h"
#include "sounds/studio/gesture.h"
#include "sounds/studio/limiter.h"
#include "sounds/studio/loudness.h"

namespace bake {
namespace {

constexpr double peakCeiling = -4;  // dBFS; MP3 coding may overshoot a little, and must stay under -3
constexpr double deepestLimit = 6;  // dB the limiter may take off the peaks; past that, the whole goes down
constexpr int limitingRounds = 3;   // limiting costs a little loudness, which the next round wins back
constexpr double balanceWindow = 0.1;  // seconds; short, so that a tap and a long note compare fairly
constexpr double openingFade = 0.002;
constexpr double rumbleHertz = 35;

double endOf(const Part& part) {
    if (part.instrument.subject() != Subject::player) {
        return std::ranges::max(part.instrument.curve("at").points) + part.instrument.number("length");
    }
    double end = 0;
    for (const Note& note : part.notes) end = std::max(end, note.start + note.length);
    return end;
}

// The sound's length before its `ring`: its `bars`, or else up to the end of its last part.
double bodySeconds(const Sound& sound) {
    const Pulse pulse = sound.pulse();
    if (const int bars = sound.settings.whole("bars"); bars > 0)
        return pulse.seconds(bars * pulse.barTicks());
    double end = 0;
    for (const Part& part : sound.parts) end = std::max(end, endOf(part));
    return end;
}

Audio balanced(const Part& part, std::size_t frames, const Bank& bank) {
    const Settings& instrument = part.instrument;
    Audio audio =
        instrument.subject() == Subject::player ? bank.play(part, frames) : playGesture(instrument, frames);
    const double measured = loudness(audio, balanceWindow);
    if (!std::isfinite(measured)) throw ScoreError(part.source, "'" + part.source.head + "' makes no sound");
    audio.amplify(gainOf(instrument.number("level") - measured));
    audio.pan(instrument.number("pan"));
    return audio;
}

void removeRumble(std::vector<float>& channel) {
    Filter filter(rumbleHertz, 1 / std::numbers::sqrt2);
    for (float& sample : channel) sample = static_cast<float>(filter.step(sample).high);
}

void master(Audio& mix, const Settings& sound) {
    removeRumble(mix.left);
    removeRumble(mix.right);
    if (sound.whole("channels") == 1) mix.foldToMono();
    mix.fade(openingFade, sound.number("ring"));
    const double ceiling = gainOf(peakCeiling);
    const double lowestLimit = mix.peak() * gainOf(-deepestLimit);
    double gain = gainOf(sound.number("loudness") - loudness(mix));
    for (int round = 0; round < limitingRounds && gain * mix.peak() > ceiling; ++round) {
        limitPeaks(mix, std::max(ceiling / gain, lowestLimit));
        gain = gainOf(sound.number("loudness") - loudness(mix));
    }
    mix.amplify(std::min(gain, ceiling / mix.peak()));
}

}  // namespace

Audio mixDown(const Sound& sound, const Bank& bank) {
    Audio mix(framesIn(bodySeconds(sound) + sound.settings.number("ring")));
    for (const Part& part : sound.parts) mix.add(balanced(part, mix.frames(), bank));
    if (!sound.parts.empty()) master(mix, sound.settings);
    return mix;
}

}  // namespace bake
