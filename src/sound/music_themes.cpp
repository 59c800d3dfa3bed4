// The two music themes of the catalogue (declared in clip_catalogue.h): eight bars each, a melody over
// a repeating bass pattern, written as MIDI note numbers and beats.
#include "sound/clip_catalogue.h"

#include <utility>

namespace {

using eng::TuneNote;
using eng::TuneRecipe;
using eng::TuneVoice;
using W = eng::Waveform;
constexpr int R = eng::kRest;

// A voice from its parts; built this way rather than with nested designated initialisers, which
// make g++ 12 warn falsely about uninitialised vectors.
TuneVoice Voice(eng::SoundRecipe instrument, float gate, std::vector<TuneNote> notes) {
    TuneVoice v;
    v.instrument = std::move(instrument);
    v.gate = gate;
    v.notes = std::move(notes);
    return v;
}

// Four beats of a bass pattern on each root in turn: root, fifth, octave, fifth.
std::vector<TuneNote> WalkingBass(std::initializer_list<int> roots) {
    std::vector<TuneNote> notes;
    for (int root : roots)
        for (int step : {0, 7, 12, 7}) notes.push_back({root + step, 1.0f});
    return notes;
}

// Four beats of a bouncing bass on each root in turn: root, octave, fifth, root, octave, fifth.
std::vector<TuneNote> BouncingBass(std::initializer_list<int> roots) {
    std::vector<TuneNote> notes;
    for (int root : roots)
        for (TuneNote n : {TuneNote{0, 1.0f}, TuneNote{12, 0.5f}, TuneNote{7, 0.5f}, TuneNote{0, 1.0f},
                           TuneNote{12, 0.5f}, TuneNote{7, 0.5f}})
            notes.push_back({root + n.note, n.beats});
    return notes;
}

// The level map: calm, C major, C - Am - F - G twice.
TuneRecipe MapTheme() {
    TuneVoice melody = Voice({.wave = W::Triangle,
                              .envelope = {0.01f, 0.08f, 0.6f, 0.12f},
                              .volume = 0.35f,
                              .vibrato = {5, 0.08f},
                              .second = {W::Sine, 2.0f, 0.2f},
                              .lowPassHz = 5000},
                             0.85f, {{76, 1},    {79, 1},    {84, 1},    {79, 1},  //
                                     {81, 1.5f}, {79, 0.5f}, {76, 1},    {72, 1},  //
                                     {77, 1},    {81, 1},    {79, 1},    {77, 1},  //
                                     {76, 1},    {74, 1},    {71, 1},    {74, 1},  //
                                     {76, 1},    {79, 1},    {84, 1},    {88, 1},  //
                                     {86, 1.5f}, {84, 0.5f}, {81, 2},              //
                                     {77, 1},    {81, 1},    {79, 1},    {76, 1},  //
                                     {74, 1},    {71, 1},    {72, 1.5f}, {R, 0.5f}});
    TuneVoice bass = Voice(
        {.wave = W::Triangle, .envelope = {0.005f, 0.1f, 0.6f, 0.08f}, .volume = 0.3f, .lowPassHz = 1200},
        0.7f, WalkingBass({48, 45, 41, 43}));
    TuneRecipe tune{.bpm = 100};
    tune.voices.push_back(std::move(melody));
    tune.voices.push_back(std::move(bass));
    return tune;
}

// A level in play: bouncier, G major, G - Em - C - D twice, with an off-beat hi-hat.
TuneRecipe GameTheme() {
    TuneVoice melody = Voice({.wave = W::Square,
                              .envelope = {0.005f, 0.06f, 0.5f, 0.08f},
                              .volume = 0.25f,
                              .duty = 0.25f,
                              .vibrato = {6, 0.06f},
                              .lowPassHz = 3500},
                             0.8f, {{79, 0.5f}, {74, 0.5f}, {71, 0.5f}, {74, 0.5f}, {79, 1},    {81, 1},  //
                                    {83, 1},    {81, 0.5f}, {79, 0.5f}, {76, 2},                          //
                                    {76, 0.5f}, {79, 0.5f}, {76, 0.5f}, {79, 0.5f}, {81, 1},    {79, 1},  //
                                    {78, 1},    {76, 0.5f}, {78, 0.5f}, {74, 2},                          //
                                    {79, 0.5f}, {83, 0.5f}, {86, 1},    {83, 0.5f}, {79, 0.5f}, {81, 1},  //
                                    {83, 0.5f}, {81, 0.5f}, {79, 0.5f}, {76, 0.5f}, {79, 2},              //
                                    {76, 1},    {79, 0.5f}, {81, 0.5f}, {83, 1},    {81, 1},              //
                                    {78, 1},    {81, 1},    {79, 1.5f}, {R, 0.5f}});
    TuneVoice bass = Voice(
        {.wave = W::Triangle, .envelope = {0.004f, 0.08f, 0.5f, 0.06f}, .volume = 0.35f, .lowPassHz = 1400},
        0.75f, BouncingBass({43, 40, 48, 50}));
    TuneVoice hat =
        Voice({.wave = W::Noise, .envelope = {0.001f, 0.02f, 0.3f, 0.03f}, .volume = 0.08f, .noiseSeed = 7},
              0.25f, {{R, 0.5f}, {100, 0.5f}});
    TuneRecipe tune{.bpm = 126};
    tune.voices.push_back(std::move(melody));
    tune.voices.push_back(std::move(bass));
    tune.voices.push_back(std::move(hat));
    return tune;
}

}  // namespace

const std::vector<CatalogueTune>& MusicCatalogue() {
    static const std::vector<CatalogueTune> tunes = [] {
        std::vector<CatalogueTune> all;
        all.push_back({"music_map", MapTheme()});
        all.push_back({"music_game", GameTheme()});
        return all;
    }();
    return tunes;
}
