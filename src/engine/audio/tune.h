#pragma once
// Short looping music themes made from note sequences: each voice (a melody, a bass line, …) is a list
// of notes played with one instrument recipe; shorter voices repeat until the longest one ends.

#include <cstdint>
#include <vector>

#include "engine/audio/synth.h"

namespace eng {

// A note value that plays nothing for its length.
inline constexpr int kRest = -1;

// One note: a MIDI note number (69 = A4 = 440 Hz; 60 = middle C) or kRest, and its length in beats.
struct TuneNote {
    int note = kRest;
    float beats = 1.0f;
};

// One voice of a tune. Each note is `instrument` played at the note's pitch (its own pitches and
// duration are replaced) for `gate` × the note's length, so that notes end before the next one begins.
struct TuneVoice {
    SoundRecipe instrument{};
    float gate = 0.85f;
    std::vector<TuneNote> notes{};
};

// A whole theme. The clip lasts as long as the longest voice; it loops without a seam because every
// note has died away before the end.
struct TuneRecipe {
    float bpm = 120.0f;
    std::vector<TuneVoice> voices{};
};

// Frequency of MIDI note `note` in Hz.
float NoteHz(int note);

// Mono 16-bit samples of `tune` at `sampleRate` Hz, scaled down if the voices together would clip.
// A tune without notes, a tempo that is not positive, a note length that is negative or a tune longer
// than 60 s gives an error in the log and an empty clip.
std::vector<int16_t> SynthesizeTune(const TuneRecipe& tune, int sampleRate);

}  // namespace eng
