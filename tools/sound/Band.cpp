/*
 * Renders one part at a time to stereo samples with FluidSynth. The notes become a sorted list of
 * note and pitch wheel events, and play renders the stretch up to each event before sending it, so
 * that it takes effect on its own frame. The whole part shares channel 0, and a bend therefore
 * moves all notes sounding there.
 */
#include "sound/Band.h"

#include <fluidsynth.h>

#include <algorithm>

namespace sound {
namespace {

constexpr int kitBank = 128;
constexpr int panController = 10;
constexpr int bendRange = 12;

struct Event {
    /// In the order in which they happen when they share a frame.
    enum class Kind { noteOff, bend, noteOn };

    std::size_t frame;
    Kind kind;
    int value;
    int velocity = 0;

    // Compares the fields in their declared order, so frame and then kind decide. A key struck
    // again on the frame where it ends is thus released first; the other way round, the release
    // would cut off the new note.
    auto operator<=>(const Event&) const = default; // NOLINT(modernize-use-nullptr)
};

/// Bends from one offset to another, both in semitones.
void addSlide(std::vector<Event>& events, double start, double length, double from, double to) {
    constexpr int steps = 24;
    constexpr int wheelCentre = 8192;
    for (int step = 0; step <= steps; ++step) {
        const double progress = static_cast<double>(step) / steps;
        // Needs the wheel range that play sets from the same `bendRange`. An offset of -1.5
        // semitones gives 8192 * 0.875 = 7168.
        const auto wheel = static_cast<int>(wheelCentre * (1 + std::lerp(from, to, progress) / bendRange));
        events.push_back({framesIn(start + length * progress), Event::Kind::bend, wheel});
    }
}

std::vector<Event> eventsOf(const Part& part) {
    std::vector<Event> events;
    bool fallen = false;
    for (const auto& [start, length, key, touch] : part.notes) {
        events.push_back({framesIn(start), Event::Kind::noteOn, key, touch.velocity});
        // Drums get no release and ring out by themselves.
        if (!part.instrument.isKit)
            events.push_back({framesIn(start + length), Event::Kind::noteOff, key});
        // A fall leaves the wheel 4 semitones down, so the next note must bring it back. A scoop
        // ends at the centre anyway; otherwise a slide of no length recentres it at once.
        if (touch.scoop)
            addSlide(events, start, std::min(0.1, length * 0.4), -1.5, 0);
        else if (fallen)
            addSlide(events, start, 0, 0, 0);
        if (touch.fall)
            addSlide(events, start + length * 0.5, length * 0.45, 0, -4);
        fallen = touch.fall;
    }
    std::ranges::sort(events);
    return events;
}

} // namespace

void Band::prepareLibrary() {
    // The first synthesiser fills tables that all later ones share.
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    // An empty list leaves out the audio drivers, as the sound is only rendered to memory. It has
    // to be registered before any settings exist.
    const char* noDrivers[] = {nullptr};
    fluid_audio_driver_register(noDrivers);
    const decltype(settings_) settings(new_fluid_settings(), delete_fluid_settings);
    delete_fluid_synth(new_fluid_synth(settings.get()));
}

Band::Band(const std::filesystem::path& soundFont)
    : settings_(new_fluid_settings(), delete_fluid_settings), synth_(nullptr, delete_fluid_synth) {
    // The synthesiser reads these settings when it is created, so they come first.
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", sampleRate);
    fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
    for (const char* unwanted : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"})
        fluid_settings_setint(settings_.get(), unwanted, 0);
    synth_.reset(new_fluid_synth(settings_.get()));
    font_ = fluid_synth_sfload(synth_.get(), soundFont.c_str(), false);
    if (font_ == FLUID_FAILED)
        throw std::runtime_error("can't load the sound font " + soundFont.string());
}

Audio Band::play(const Part& part, std::size_t frames) {
    fluid_synth_t* synth = synth_.get();
    if (fluid_synth_program_select(synth, 0, font_, part.instrument.isKit ? kitBank : 0, part.instrument.program) !=
        FLUID_OK)
        throw std::runtime_error("the sound font lacks an instrument");
    // A pan of -1, 0 and 1 gives 1, 64 and 127.
    fluid_synth_cc(synth, 0, panController, static_cast<int>(64 + 63 * part.pan));
    fluid_synth_pitch_wheel_sens(synth, 0, bendRange);
    // An earlier part may have ended on a fall, with the wheel still down.
    fluid_synth_pitch_bend(synth, 0, 8192);

    Audio audio(2, Samples(frames));
    int done = 0;
    const auto renderUntil = [&](std::size_t frame) {
        const auto end = static_cast<int>(std::min(frame, frames));
        fluid_synth_write_float(synth, end - done, audio[0].data(), done, 1, audio[1].data(), done, 1);
        done = end;
    };
    for (const auto& event : eventsOf(part)) {
        if (event.frame >= frames)
            break;
        renderUntil(event.frame);
        switch (event.kind) {
        case Event::Kind::noteOff:
            fluid_synth_noteoff(synth, 0, event.value);
            break;
        case Event::Kind::bend:
            fluid_synth_pitch_bend(synth, 0, event.value);
            break;
        case Event::Kind::noteOn:
            fluid_synth_noteon(synth, 0, event.value, event.velocity);
            break;
        }
    }
    renderUntil(frames);
    // Silences what still rings, or it would sound into the next part played on this band.
    fluid_synth_all_sounds_off(synth, 0);
    return audio;
}

} // namespace sound
