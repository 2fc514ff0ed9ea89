#pragma once

#include "sound/Layer.h"

#include <vector>

namespace sound {

/// How a note is played. Bends move the whole part, so they suit parts that play one note at a time.
struct Touch {
    int velocity = 86;
    bool staccato = false;
    bool scoop = false;
    bool fall = false;
};

/// Times are in seconds; `key` is a MIDI note number.
struct Note {
    double start = 0;
    double length = 0;
    int key = 0;
    Touch touch;
};

struct Instrument {
    int program = 0;
    bool isKit = false;
};

/// One player of the band.
struct Part {
    Instrument instrument;
    double level = 0;  ///< dB, relative to the other parts and layers, however loud the samples are.
    double pan = 0;    ///< From -1 (left) to 1.
    double gate = 0.9; ///< The share of its written length for which a note is held.
    double strum = 0;  ///< Seconds between the notes of a chord.
    double early = 0;  ///< Seconds ahead of the beat, for an instrument that is slow to speak.
    double reverb = 1; ///< Multiplies the sound's own amount.
    int octave = 0;
    std::vector<Note> notes;
};

/// What a score or a recipe describes.
struct Sound {
    bool loops = false;
    bool isWav = false;
    double length = 0;
    double loudness = -14; ///< dB: the average of a loop, the loudest moment of anything else.
    double reverb = 0;     ///< From 0 (dry) to about 0.5.
    double room = 1.2;     ///< Seconds for the reverb to die away.
    std::vector<Part> parts;
    std::vector<Layer> layers;
};

} // namespace sound
