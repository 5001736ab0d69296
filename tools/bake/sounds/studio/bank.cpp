/*
 * Plays the notes of a part through FluidSynth. The font is loaded once, into a synthesiser that
 * only owns it; each call of `play` lends it to a fresh synthesiser, selects the program, and
 * renders the sound piecewise between the key events. The notes first become a sorted list of
 * strokes and releases.
 */
#include "sounds/studio/bank.h"

#include <fluidsynth.h>

#include <algorithm>

namespace bake {
namespace {

constexpr int channel = 0;
constexpr float fullReverbSend = 1000;

// A small wooden room, which has died away within a segment's short tail.
constexpr std::pair<const char*, double> numericSettings[] = {
    {"synth.sample-rate", sampleRate}, {"synth.reverb.room-size", 0.42}, {"synth.reverb.damp", 0.45},
    {"synth.reverb.width", 0.9},       {"synth.reverb.level", 0.6},
};

// The order of the members is the sort order: frame, then velocity, then pitch.
struct KeyEvent {
    std::size_t frame;
    int velocity;  // 0 lets go, and sorts before a stroke in the same frame
    int pitch;

    auto operator<=>(const KeyEvent&) const = default;
};

// A key that is still held when it is struck again is let go first, not in the middle of the new note.
double releaseTime(const Note& note, const std::vector<Note>& notes) {
    double release = note.start + note.length;
    for (const Note& other : notes) {
        // The strict comparison keeps a note from cutting itself or another that starts with it. A
        // note from 0 to 2 seconds whose key is struck again at 1 is released at 1.
        if (other.pitch == note.pitch && other.start > note.start) release = std::min(release, other.start);
    }
    return release;
}

std::vector<KeyEvent> keyEvents(const std::vector<Note>& notes) {
    std::vector<KeyEvent> events;
    for (const Note& note : notes) {
        events.push_back({framesIn(note.start), note.velocity, note.pitch});
        events.push_back({framesIn(releaseTime(note, notes)), 0, note.pitch});
    }
    std::ranges::sort(events);
    return events;
}

// A synthesiser that borrows the font of another.
std::shared_ptr<fluid_synth_t> newSynth(fluid_settings_t* settings, fluid_sfont_t* font) {
    // Deleting a synthesiser also deletes the fonts it still holds. Without the removal, the font
    // would be gone for `fontOwner_` and for the next part.
    const auto giveBackAndDelete = [font](fluid_synth_t* synth) {
        fluid_synth_remove_sfont(synth, font);
        delete_fluid_synth(synth);
    };
    std::shared_ptr<fluid_synth_t> synth(new_fluid_synth(settings), giveBackAndDelete);
    fluid_synth_add_sfont(synth.get(), font);
    return synth;
}

void choosePlayer(fluid_synth_t* synth, int fontId, const Part& part) {
    const Settings& player = part.instrument;
    if (fluid_synth_program_select(synth, channel, fontId, player.whole("bank"), player.whole("program")) !=
        FLUID_OK) {
        throw ScoreError(part.source, "the instrument bank has no such bank and program");
    }
    fluid_synth_set_interp_method(synth, channel, FLUID_INTERP_HIGHEST);
    // Fine tuning is in cents, so the setting's range of -100 to 100 reaches a semitone either
    // way.
    fluid_synth_set_gen(synth, channel, GEN_FINETUNE, static_cast<float>(player.number("tune")));
    fluid_synth_set_gen(synth, channel, GEN_REVERBSEND,
                        fullReverbSend * static_cast<float>(player.number("room")));
}

// Renders up to each event before sending it. With events at frames 0 and 22050 in 44100 frames,
// the pieces are 0, 22050 and 22050 long.
Audio perform(fluid_synth_t* synth, const std::vector<KeyEvent>& events, std::size_t frames) {
    Audio audio(frames);
    int done = 0;
    const auto recordUntil = [&](std::size_t frame) {
        // Events past the end are clamped to it and render nothing more. As the events are sorted,
        // the count does not become negative.
        const int count = static_cast<int>(std::min(frame, frames)) - done;
        fluid_synth_write_float(synth, count, audio.left.data(), done, 1, audio.right.data(), done, 1);
        done += count;
    };
    for (const KeyEvent& event : events) {
        recordUntil(event.frame);
        // A stroke with velocity 0 is a release, as in MIDI.
        fluid_synth_noteon(synth, channel, event.pitch, event.velocity);
    }
    // Fills the rest of the buffer with what still sounds after the last event.
    recordUntil(frames);
    return audio;
}

}  // namespace

Bank::Bank(const std::filesystem::path& soundFont) : settings_(new_fluid_settings(), delete_fluid_settings) {
    // Giving the font back draws a warning for every channel that is left without an instrument.
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    // These must be set before a synthesiser is created, because it takes its sample rate from
    // them at that point.
    for (const auto& [name, value] : numericSettings) fluid_settings_setnum(settings_.get(), name, value);
    fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
    fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
    // Declared after `settings_`, this is destroyed before it, so the settings outlive the
    // synthesiser that was made from them.
    fontOwner_.reset(new_fluid_synth(settings_.get()), delete_fluid_synth);
    if (fluid_synth_sfload(fontOwner_.get(), soundFont.c_str(), 0) == FLUID_FAILED) {
        throw std::runtime_error(soundFont.string() + ": is not a readable instrument bank");
    }
}

Audio Bank::play(const Part& part, std::size_t frames) const {
    fluid_sfont_t* font = fluid_synth_get_sfont(fontOwner_.get(), 0);
    const auto synth = newSynth(settings_.get(), font);
    // The id is read only now, after `newSynth` has added the font, since adding it assigns the
    // id.
    choosePlayer(synth.get(), fluid_sfont_get_id(font), part);
    return perform(synth.get(), keyEvents(part.notes), frames);
}

}  // namespace bake
