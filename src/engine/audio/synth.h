#pragma once
// Sound effects made from a recipe: one oscillator (optionally a second one), a pitch glide, an
// envelope, vibrato, arpeggio steps and a low-pass. Every clip of the game is made this way at start-up;
// there are no sound files. Synthesis is deterministic: the same recipe and rate give the same samples.

#include <cstdint>
#include <vector>

namespace eng {

// The rate clips are made at when no device tells us its own.
inline constexpr int kDefaultSampleRate = 44100;

// Oscillator shapes. Noise draws a new random level twice per cycle, so its pitch sets its colour.
enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// Attack/decay/sustain/release, in seconds, with the sustain as a level 0..1. The release is the end of
// the clip; when attack + decay + release exceed the clip's duration, all three shrink in proportion.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;
};

// Pitch wobble: `depth` semitones up and down at `rate` Hz. A depth of 0 turns it off.
struct Vibrato {
    float rate = 0;
    float depth = 0;
};

// A second oscillator mixed with the first, at `ratio` times its frequency and `level` (0..1) loudness.
// A level of 0 turns it off.
struct SecondTone {
    Waveform wave = Waveform::Sine;
    float ratio = 2.0f;
    float level = 0;
};

// Everything needed to make one effect. Plain data with defaults; copy and tweak freely.
struct SoundRecipe {
    Waveform wave = Waveform::Sine;
    float startHz = 440.0f;  // pitch at the start ...
    float endHz = 440.0f;    // ... gliding (exponentially) to this pitch at the end
    float duration = 0.2f;   // seconds
    Envelope envelope{};
    float volume = 0.5f;  // peak level 0..1 of the finished clip
    float duty = 0.5f;    // high fraction of a square wave's cycle, 0.05..0.95
    Vibrato vibrato{};
    SecondTone second{};
    // Arpeggio: semitone offsets applied in turn, each for `arpeggioStep` seconds (the duration split
    // evenly when 0); the last offset holds to the end. Empty = no arpeggio.
    std::vector<float> arpeggio{};
    float arpeggioStep = 0;
    float lowPassHz = 0;     // cut-off of a gentle two-pole low-pass; 0 = off
    uint32_t noiseSeed = 1;  // seed of the noise generator (0 is replaced by 1)
};

// Mono 16-bit samples of `recipe` at `sampleRate` Hz: round(duration × rate) samples, starting and
// ending at silence, peaking at no more than `volume`. Bad values (a rate or duration that is not
// positive, a pitch that is not positive, NaNs) give an error in the log and an empty clip.
std::vector<int16_t> Synthesize(const SoundRecipe& recipe, int sampleRate);

}  // namespace eng
