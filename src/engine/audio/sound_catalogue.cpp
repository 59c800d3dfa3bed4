/*
 * Holds the recipes from which the game's sound effects are synthesised and hands them to an
 * AudioSystem. MakeSounds fills one list: a table of individual sounds, then families that share a
 * recipe and vary in pitch or note steps. SoundCatalogue builds that list once, and both the
 * lookup by name and RegisterCatalogue read it. Tunes come from MusicCatalogue and take a parallel
 * route. Samples are made only when RegisterCatalogue runs, at the rate the AudioSystem has at
 * that moment, so calling it after Open gives clips that match the device.
 */
#include "engine/audio/sound_catalogue.h"

#include <string>

#include "engine/audio/audio_system.h"

namespace eng {

namespace {

using W = Waveform;

// Roots of the rising combo chimes: C5, E5, G5, C6, E6.
constexpr float kComboRoots[] = {523.25f, 659.26f, 783.99f, 1046.50f, 1318.51f};
// Names and roots are paired by index, so combo_3 gets 783.99 Hz. The loop that reads them runs to
// a fixed 5, so a sixth chime needs an entry in both arrays and a new loop limit.
constexpr std::string_view kComboNames[] = {"combo_1", "combo_2", "combo_3", "combo_4", "combo_5"};
// Paired by index with chirpRoots and chirpSteps inside MakeSounds: powerup_2 starts at 740 Hz and
// uses the steps 0, 4, 7.
constexpr std::string_view kPowerupNames[] = {"powerup_1", "powerup_2", "powerup_3"};
// These names and the voice names below are both indexed alongside the giggles lists, in one loop
// of three, so the three arrays have to stay the same length.
constexpr std::string_view kBabyNames[] = {"baby_1", "baby_2", "baby_3"};
constexpr std::string_view kVoiceNames[] = {"voice_1", "voice_2", "voice_3"};

// The recipes use designated initialisers, which C++ accepts only in the order the fields are
// declared; a field left out keeps its default. A new entry therefore has to follow the order seen
// here: wave, startHz, endHz, duration, envelope, volume, duty, vibrato, second, arpeggio,
// arpeggioStep, lowPassHz, noiseSeed.
std::vector<CatalogueSound> MakeSounds() {
    // For noise, the frequency sets how often the level changes: the oscillator draws a new one
    // each half cycle, so swish goes from about 2400 draws a second at 1200 Hz to 10000 at 5000
    // Hz. Each entry that uses noise, as its main or second wave, has its own seed, so no two run
    // through the same random sequence from the same start. Arpeggio times are matched to
    // durations by hand: six steps of 0.035 fill the 0.21 of pops, and four of 0.08 fill the 0.32
    // of alert, so changing one means checking the other.
    std::vector<CatalogueSound> s = {
        // Interface.
        {"click",  // a button press: a dry tick
         {.wave = W::Square,
          .startHz = 1800,
          .endHz = 1400,
          .duration = 0.035f,
          .envelope = {0.001f, 0.01f, 0.3f, 0.015f},
          .volume = 0.35f,
          .duty = 0.3f,
          .lowPassHz = 6000}},
        {"swish",  // a menu opening: air rising
         {.wave = W::Noise,
          .startHz = 1200,
          .endHz = 5000,
          .duration = 0.25f,
          .envelope = {0.09f, 0.05f, 0.6f, 0.1f},
          .volume = 0.35f,
          .lowPassHz = 3500,
          .noiseSeed = 11}},
        {"swish_back",  // a menu closing: air falling
         {.wave = W::Noise,
          .startHz = 5000,
          .endHz = 1200,
          .duration = 0.25f,
          .envelope = {0.05f, 0.05f, 0.6f, 0.12f},
          .volume = 0.35f,
          .lowPassHz = 3500,
          .noiseSeed = 12}},
        {"swap",  // the two waiting bubbles change places
         {.wave = W::Triangle,
          .startHz = 700,
          .endHz = 700,
          .duration = 0.14f,
          .envelope = {0.003f, 0.02f, 0.7f, 0.05f},
          .volume = 0.45f,
          .arpeggio = {0, 5, 12},
          .arpeggioStep = 0.04f}},
        {"alert",  // few moves left: two quick warning beeps
         {.wave = W::Square,
          .startHz = 880,
          .endHz = 880,
          .duration = 0.32f,
          .envelope = {0.003f, 0.03f, 0.7f, 0.06f},
          .volume = 0.3f,
          .arpeggio = {0, 5, 0, 5},
          .arpeggioStep = 0.08f,
          .lowPassHz = 4000}},
        {"wheel_tick",  // one notch of the prize wheel
         {.wave = W::Noise,
          .startHz = 3000,
          .endHz = 2000,
          .duration = 0.04f,
          .envelope = {0.001f, 0.01f, 0.4f, 0.02f},
          .volume = 0.35f,
          .second = {W::Triangle, 0.4f, 0.5f},
          .lowPassHz = 5000,
          .noiseSeed = 21}},

        // Bubbles.
        {"pop",  // one bubble bursting: a bright upward blip
         {.wave = W::Sine,
          .startHz = 600,
          .endHz = 1500,
          .duration = 0.08f,
          .envelope = {0.002f, 0.015f, 0.6f, 0.04f},
          .volume = 0.7f,
          .second = {W::Triangle, 2.0f, 0.25f}}},
        {"pops",  // several bubbles bursting in a row
         {.wave = W::Sine,
          .startHz = 700,
          .endHz = 1100,
          .duration = 0.21f,
          .envelope = {0.002f, 0.03f, 0.8f, 0.05f},
          .volume = 0.6f,
          .second = {W::Triangle, 2.0f, 0.2f},
          .arpeggio = {0, 7, 3, 10, 5, 12},
          .arpeggioStep = 0.035f}},
        {"bounce",  // a flying bubble off a wall
         {.wave = W::Triangle,
          .startHz = 420,
          .endHz = 260,
          .duration = 0.09f,
          .envelope = {0.002f, 0.03f, 0.5f, 0.05f},
          .volume = 0.6f}},
        {"hit",  // a bubble sticking to the board: a soft thud
         {.wave = W::Sine,
          .startHz = 220,
          .endHz = 110,
          .duration = 0.12f,
          .envelope = {0.002f, 0.03f, 0.5f, 0.07f},
          .volume = 0.7f,
          .second = {W::Noise, 8.0f, 0.3f},
          .lowPassHz = 2000,
          .noiseSeed = 31}},
        {"drop",  // loose bubbles falling away
         {.wave = W::Sine,
          .startHz = 900,
          .endHz = 250,
          .duration = 0.3f,
          .envelope = {0.005f, 0.05f, 0.7f, 0.15f},
          .volume = 0.5f,
          .vibrato = {18, 0.3f}}},
        {"score",  // points counting up
         {.wave = W::Triangle,
          .startHz = 1760,
          .endHz = 1760,
          .duration = 0.05f,
          .envelope = {0.001f, 0.01f, 0.5f, 0.03f},
          .volume = 0.35f,
          .second = {W::Sine, 2.0f, 0.3f}}},

        // Power-ups and board pieces.
        {"fire",  // the fire bubble: a falling crackle
         {.wave = W::Noise,
          .startHz = 3000,
          .endHz = 600,
          .duration = 0.45f,
          .envelope = {0.01f, 0.1f, 0.6f, 0.25f},
          .volume = 0.5f,
          .vibrato = {17, 2.0f},
          .lowPassHz = 2500,
          .noiseSeed = 41}},
        {"boom",  // the bomb: a low rumble
         {.wave = W::Noise,
          .startHz = 800,
          .endHz = 80,
          .duration = 0.7f,
          .envelope = {0.003f, 0.15f, 0.5f, 0.45f},
          .volume = 0.8f,
          .lowPassHz = 900,
          .noiseSeed = 42}},
        {"water",  // the water bubble: a wobbly bloop
         {.wave = W::Sine,
          .startHz = 300,
          .endHz = 900,
          .duration = 0.35f,
          .envelope = {0.01f, 0.05f, 0.7f, 0.15f},
          .volume = 0.5f,
          .vibrato = {12, 1.5f},
          .lowPassHz = 3000}},
        {"wave",  // a wave washing over the board
         {.wave = W::Noise,
          .startHz = 600,
          .endHz = 1500,
          .duration = 0.9f,
          .envelope = {0.35f, 0.1f, 0.8f, 0.4f},
          .volume = 0.4f,
          .lowPassHz = 1500,
          .noiseSeed = 43}},
        {"grow",  // something growing: a rising hum
         {.wave = W::Triangle,
          .startHz = 300,
          .endHz = 1200,
          .duration = 0.5f,
          .envelope = {0.02f, 0.05f, 0.8f, 0.15f},
          .volume = 0.45f,
          .vibrato = {9, 0.2f},
          .second = {W::Sine, 1.5f, 0.3f}}},
        {"charge",  // a power-up meter filling
         {.wave = W::Saw,
          .startHz = 200,
          .endHz = 800,
          .duration = 0.6f,
          .envelope = {0.05f, 0.05f, 0.8f, 0.15f},
          .volume = 0.35f,
          .vibrato = {6, 0.1f},
          .lowPassHz = 2500}},
        {"spark",  // the light bubble clearing its line: an electric zap
         {.wave = W::Square,
          .startHz = 2500,
          .endHz = 600,
          .duration = 0.18f,
          .envelope = {0.001f, 0.03f, 0.5f, 0.08f},
          .volume = 0.3f,
          .duty = 0.2f,
          .second = {W::Noise, 2.0f, 0.6f},
          .noiseSeed = 44}},
        {"lightning",  // a lightning strike: a long crackle
         {.wave = W::Noise,
          .startHz = 5000,
          .endHz = 300,
          .duration = 0.6f,
          .envelope = {0.002f, 0.1f, 0.5f, 0.4f},
          .volume = 0.6f,
          .vibrato = {30, 3.0f},
          .lowPassHz = 4000,
          .noiseSeed = 45}},
        {"black_hole",  // a black hole swallowing bubbles: a sinking whirl
         {.wave = W::Saw,
          .startHz = 700,
          .endHz = 60,
          .duration = 0.9f,
          .envelope = {0.05f, 0.1f, 0.8f, 0.4f},
          .volume = 0.45f,
          .vibrato = {8, 0.6f},
          .lowPassHz = 1800}},
        {"cannon",  // the bubble cannon or a pot catching a bubble: a deep thump
         {.wave = W::Sine,
          .startHz = 160,
          .endHz = 50,
          .duration = 0.3f,
          .envelope = {0.002f, 0.08f, 0.5f, 0.18f},
          .volume = 0.8f,
          .second = {W::Noise, 10.0f, 0.4f},
          .lowPassHz = 1500,
          .noiseSeed = 46}},
        {"bug",  // a bug on the board: a buzz
         {.wave = W::Saw,
          .startHz = 180,
          .endHz = 200,
          .duration = 0.4f,
          .envelope = {0.02f, 0.05f, 0.8f, 0.12f},
          .volume = 0.3f,
          .vibrato = {28, 1.0f},
          .second = {W::Square, 1.01f, 0.4f},
          .lowPassHz = 1600}},
        {"bug_gone",  // a bug flying off
         {.wave = W::Sine,
          .startHz = 400,
          .endHz = 1800,
          .duration = 0.25f,
          .envelope = {0.005f, 0.03f, 0.7f, 0.1f},
          .volume = 0.45f,
          .vibrato = {20, 0.5f},
          .second = {W::Triangle, 2.0f, 0.2f}}},
        {"boiling",  // a bubbling pot
         {.wave = W::Sine,
          .startHz = 200,
          .endHz = 260,
          .duration = 0.6f,
          .envelope = {0.05f, 0.1f, 0.8f, 0.2f},
          .volume = 0.4f,
          .vibrato = {14, 4.0f},
          .lowPassHz = 1200}},
        {"leaf",  // a leaf fluttering
         {.wave = W::Triangle,
          .startHz = 900,
          .endHz = 1300,
          .duration = 0.35f,
          .envelope = {0.03f, 0.05f, 0.7f, 0.15f},
          .volume = 0.35f,
          .vibrato = {11, 0.8f},
          .lowPassHz = 3000}},

        // Rewards and results.
        {"star",  // a star lighting up: a shimmering bell
         {.wave = W::Sine,
          .startHz = 1318.5f,
          .endHz = 1318.5f,
          .duration = 0.45f,
          .envelope = {0.002f, 0.08f, 0.5f, 0.3f},
          .volume = 0.5f,
          .vibrato = {7, 0.15f},
          .second = {W::Sine, 3.0f, 0.2f},
          .arpeggio = {0, 7, 12},
          .arpeggioStep = 0.06f}},
        {"coin",  // gems or coins: the classic two-note chime
         {.wave = W::Square,
          .startHz = 987.77f,
          .endHz = 987.77f,
          .duration = 0.3f,
          .envelope = {0.002f, 0.05f, 0.6f, 0.18f},
          .volume = 0.3f,
          .arpeggio = {0, 5},
          .arpeggioStep = 0.06f,
          .lowPassHz = 7000}},
        {"bonus",  // a bonus won: a quick sparkling run
         {.wave = W::Square,
          .startHz = 659.25f,
          .endHz = 659.25f,
          .duration = 0.5f,
          .envelope = {0.002f, 0.05f, 0.7f, 0.15f},
          .volume = 0.3f,
          .duty = 0.125f,
          .second = {W::Triangle, 2.0f, 0.3f},
          .arpeggio = {0, 4, 7, 12, 7, 12, 16, 19, 24},
          .arpeggioStep = 0.05f,
          .lowPassHz = 6000}},
        {"win",  // a level cleared: a rising fanfare
         {.wave = W::Square,
          .startHz = 523.25f,
          .endHz = 523.25f,
          .duration = 0.9f,
          .envelope = {0.005f, 0.1f, 0.7f, 0.35f},
          .volume = 0.35f,
          .duty = 0.25f,
          .second = {W::Triangle, 2.0f, 0.3f},
          .arpeggio = {0, 4, 7, 12, 16, 19, 24},
          .arpeggioStep = 0.09f,
          .lowPassHz = 5000}},
        {"lose",  // a level lost: a sad falling line
         {.wave = W::Triangle,
          .startHz = 392,
          .endHz = 370,
          .duration = 1.1f,
          .envelope = {0.01f, 0.1f, 0.8f, 0.4f},
          .volume = 0.55f,
          .vibrato = {5, 0.25f},
          .arpeggio = {0, -2, -4, -7},
          .arpeggioStep = 0.22f,
          .lowPassHz = 3000}},
        {"oops",  // out of moves: an "uh-oh"
         {.wave = W::Square,
          .startHz = 440,
          .endHz = 415,
          .duration = 0.42f,
          .envelope = {0.005f, 0.05f, 0.7f, 0.12f},
          .volume = 0.35f,
          .vibrato = {6, 0.2f},
          .arpeggio = {0, -5},
          .arpeggioStep = 0.16f,
          .lowPassHz = 2200}},
        {"applause",  // cheering after a win: rhythmic rustling
         {.wave = W::Noise,
          .startHz = 2500,
          .endHz = 2000,
          .duration = 1.2f,
          .envelope = {0.1f, 0.1f, 0.8f, 0.5f},
          .volume = 0.4f,
          .vibrato = {13, 5.0f},
          .lowPassHz = 5000,
          .noiseSeed = 51}},
    };

    // Consecutive matching shots: each combo chime a little higher than the last.
    for (int i = 0; i < 5; ++i)
        s.push_back({kComboNames[i],
                     {.wave = W::Sine,
                      .startHz = kComboRoots[i],
                      .endHz = kComboRoots[i],
                      .duration = 0.25f,
                      .envelope = {0.002f, 0.05f, 0.6f, 0.12f},
                      .volume = 0.5f,
                      .second = {W::Triangle, 2.0f, 0.35f},
                      .arpeggio = {0, 7, 12},
                      .arpeggioStep = 0.05f}});
    // Power-up buttons: three short rising chirps.
    const float chirpRoots[] = {660, 740, 830};
    // The lists differ in length, but each fits the chirp's 0.16 s: two steps of 0.05 take 0.10
    // and three take 0.15. A fourth step would need 0.20 and a longer duration.
    const std::vector<float> chirpSteps[] = {{0, 7}, {0, 4, 7}, {0, 5, 9}};
    // Start and end frequency are equal, so there is no sweep and the rise within a chirp comes
    // from its steps alone. The roots 660, 740 and 830 make each button's chirp start higher than
    // the one before.
    for (int i = 0; i < 3; ++i)
        s.push_back({kPowerupNames[i],
                     {.wave = W::Triangle,
                      .startHz = chirpRoots[i],
                      .endHz = chirpRoots[i],
                      .duration = 0.16f,
                      .envelope = {0.002f, 0.03f, 0.7f, 0.06f},
                      .volume = 0.45f,
                      .arpeggio = chirpSteps[i],
                      .arpeggioStep = 0.05f}});
    // The pet's giggles and the character's chirps: little voices with vibrato.
    const std::vector<float> giggles[] = {{0, 4, 0}, {0, 3, 7}, {0, -2, 3}};
    // Each pass adds one baby and one voice sound, so they alternate in the list: baby_1, voice_1,
    // baby_2 and so on. Lookups go by name, so this order affects only the order of registration.
    for (int i = 0; i < 3; ++i) {
        // All three share the same sweep from 880 to 1320 Hz, so the giggle steps are the only
        // thing that tells them apart. Three steps of 0.1 take 0.3 of the 0.35 s.
        s.push_back({kBabyNames[i],
                     {.wave = W::Sine,
                      .startHz = 880,
                      .endHz = 1320,
                      .duration = 0.35f,
                      .envelope = {0.01f, 0.05f, 0.7f, 0.12f},
                      .volume = 0.4f,
                      .vibrato = {7, 0.5f},
                      .second = {W::Sine, 2.0f, 0.15f},
                      .arpeggio = giggles[i],
                      .arpeggioStep = 0.1f,
                      .lowPassHz = 4000}});
        // The same steps are reused at a lower pitch and a quicker 0.08 each, 0.24 of the 0.3 s. A
        // duty of 0.3 keeps the square high for 30 % of a cycle; after the oscillator removes the
        // mean and rescales, its levels are 1 and about -0.43.
        s.push_back({kVoiceNames[i],
                     {.wave = W::Square,
                      .startHz = 330,
                      .endHz = 390,
                      .duration = 0.3f,
                      .envelope = {0.01f, 0.05f, 0.7f, 0.1f},
                      .volume = 0.35f,
                      .duty = 0.3f,
                      .vibrato = {9, 0.4f},
                      .arpeggio = giggles[i],
                      .arpeggioStep = 0.08f,
                      .lowPassHz = 1800}});
    }
    return s;
}

}  // namespace

const std::vector<CatalogueSound>& SoundCatalogue() {
    // Built on the first call, and the language guarantees that this happens once even if several
    // threads arrive together. The vector is const and never grows, so pointers to its elements
    // stay valid until the program shuts down.
    static const std::vector<CatalogueSound> sounds = MakeSounds();
    return sounds;
}

// Compares names exactly, case included, and gives null for an unknown one. The result points into
// the shared catalogue, so the caller must not free it. If two entries had the same name, this
// would return the first, while RegisterCatalogue would leave the last one registered, because a
// later clip replaces an earlier one.
const SoundRecipe* FindSoundRecipe(std::string_view name) {
    for (const CatalogueSound& s : SoundCatalogue())
        if (s.name == name) return &s.recipe;
    return nullptr;
}

// Searches the tunes only, so the name of a sound effect gives null here, just as a tune's name
// does in FindSoundRecipe.
const TuneRecipe* FindTuneRecipe(std::string_view name) {
    for (const CatalogueTune& t : MusicCatalogue())
        if (t.name == name) return &t.tune;
    return nullptr;
}

bool RegisterCatalogue(AudioSystem& audio) {
    bool all = true;
    // The call stands to the left of && so that it runs whatever came before. Written the other
    // way round, the first failure would skip every later sound; as it is, one bad recipe costs
    // only itself and turns the result false. Synthesis happens inside the call, so the time for
    // the whole catalogue is spent here. A second run replaces each clip and cuts it off if it is
    // playing.
    for (const CatalogueSound& s : SoundCatalogue())
        all = audio.RegisterRecipe(std::string(s.name), s.recipe) && all;
    // Tunes and sounds land in the same map of clips inside AudioSystem. As tunes are registered
    // second, one that shared a sound's name would replace that sound, so names have to be unique
    // across both catalogues.
    for (const CatalogueTune& t : MusicCatalogue())
        all = audio.RegisterTune(std::string(t.name), t.tune) && all;
    // True means that every clip's samples were stored, not that they can be heard: a closed
    // system also gives true, and a clip the mixer fails to load is only logged as a warning.
    return all;
}

}  // namespace eng
