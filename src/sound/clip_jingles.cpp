// The short tunes among the effects: the win fanfare, the game-over line and the out-of-moves sting,
// written as MIDI note numbers and beats like the music themes.
#include <utility>

#include "sound/clip_parts.h"

namespace {

using eng::TuneNote;
using eng::TuneRecipe;
using eng::TuneVoice;
using W = eng::Waveform;
constexpr int R = eng::kRest;

TuneVoice Voice(eng::SoundRecipe instrument, float gate, std::vector<TuneNote> notes) {
    TuneVoice v;
    v.instrument = std::move(instrument);
    v.gate = gate;
    v.notes = std::move(notes);
    return v;
}

// A bell-like lead: a triangle with a soft octave above it.
eng::SoundRecipe Bell(float volume) {
    return {.wave = W::Triangle,
            .envelope = {0.004f, 0.08f, 0.55f, 0.15f},
            .volume = volume,
            .second = {W::Sine, 2.0f, 0.35f},
            .lowPassHz = 6000};
}

// A warm brass-like voice: a saw rounded off by the low-pass, with a little vibrato.
eng::SoundRecipe Horn(float volume, float droop) {
    return {.wave = W::Saw,
            .startHz = 440,
            .endHz = 440 * droop,
            .envelope = {0.03f, 0.08f, 0.75f, 0.12f},
            .volume = volume,
            .vibrato = {5.5f, 0.18f},
            .second = {W::Triangle, 1.0f, 0.6f},
            .lowPassHz = 1500};
}

}  // namespace

ClipRecipe WinJingle() {
    TuneRecipe tune{.bpm = 150};
    // C5 E5 G5 C6, a pick-up G5, then a held C6 over a C major chord.
    tune.voices.push_back(
        Voice(Bell(0.4f), 0.9f,
              {{72, 0.5f}, {76, 0.5f}, {79, 0.5f}, {84, 0.5f}, {R, 0.25f}, {79, 0.25f}, {84, 2}}));
    tune.voices.push_back(Voice(Bell(0.28f), 0.95f, {{R, 2.5f}, {76, 2}}));
    tune.voices.push_back(Voice(Bell(0.24f), 0.95f, {{R, 2.5f}, {79, 2}}));
    tune.voices.push_back(Voice(
        {.wave = W::Triangle, .envelope = {0.005f, 0.1f, 0.6f, 0.12f}, .volume = 0.35f, .lowPassHz = 1200},
        0.8f, {{48, 1}, {55, 1}, {R, 0.25f}, {43, 0.25f}, {48, 2}}));
    ClipRecipe clip = OneTune(tune);
    // A sparkle running up over the held chord.
    clip.layers.push_back({.sound = {.wave = W::Sine,
                                     .startHz = 2093,
                                     .endHz = 2093,
                                     .duration = 0.5f,
                                     .envelope = {0.003f, 0.05f, 0.5f, 0.3f},
                                     .volume = 0.25f,
                                     .second = {W::Sine, 1.5f, 0.3f},
                                     .arpeggio = {0, 4, 7, 12, 16},
                                     .arpeggioStep = 0.05f},
                           .at = 1.0f,
                           .gain = 0.7f});
    return clip;
}

ClipRecipe GameOverTune() {
    // "Wah, wah, wah, waaah": G4, F#4, F4, then a long E4, over a low E.
    TuneRecipe tune{.bpm = 105};
    tune.voices.push_back(Voice(Horn(0.45f, 0.985f), 0.85f, {{67, 1}, {66, 1}, {65, 1}, {64, 2}}));
    tune.voices.push_back(
        Voice({.wave = W::Triangle, .envelope = {0.02f, 0.2f, 0.6f, 0.4f}, .volume = 0.3f, .lowPassHz = 800},
              0.95f, {{R, 3}, {40, 2}}));
    return OneTune(tune);
}

ClipRecipe OutOfMovesSting() {
    // "Uh-oh": a short E5 falling to a longer C5 that droops, with a soft thump under the second note.
    TuneRecipe tune{.bpm = 130};
    tune.voices.push_back(Voice(Horn(0.4f, 0.96f), 0.85f, {{76, 0.5f}, {72, 1.5f}}));
    ClipRecipe clip = OneTune(tune);
    clip.layers.push_back({.sound = {.wave = W::Sine,
                                     .startHz = 140,
                                     .endHz = 60,
                                     .duration = 0.25f,
                                     .envelope = {0.002f, 0.05f, 0.4f, 0.15f},
                                     .volume = 0.6f,
                                     .lowPassHz = 1200},
                           .at = 0.23f,
                           .gain = 0.8f});
    return clip;
}

ClipRecipe MovesAlert() {
    // E6 then C6, twice, on the bell: short enough to sit over the music while the player aims.
    TuneRecipe tune{.bpm = 200};
    tune.voices.push_back(Voice(Bell(0.4f), 0.8f, {{88, 0.5f}, {84, 0.5f}, {88, 0.5f}, {84, 1}}));
    return OneTune(tune);
}
