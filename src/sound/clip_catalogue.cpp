/*
 * Builds the table of effect recipes on first use and looks up effects and tunes by name. Clips of
 * one sound go in through Add, layered ones come complete from their own builder functions, and
 * families of variants are made in loops over parallel arrays. The table holds recipes, not
 * samples: synthesis happens elsewhere, from these entries.
 */
#include "sound/clip_catalogue.h"

#include "sound/clip_parts.h"

namespace {

using W = eng::Waveform;

// Adds a clip made of a single sound, which OneSound wraps into the form the table holds. The name
// is stored as a view, so its text must live as long as the table; the names used below are string
// literals, which do.
void Add(std::vector<CatalogueClip>& s, std::string_view name, const eng::SoundRecipe& recipe) {
    s.push_back({name, OneSound(recipe)});
}

// Makes the whole table in the order the clips are later synthesised. The recipes use designated
// initialisers, so their fields must follow the order in which the struct declares them, and a
// field left out takes its default. Names should stay unique, since a lookup stops at the first
// match.
std::vector<CatalogueClip> MakeClips() {
    // Each recipe written out below that uses noise, as its main or its second wave, has a
    // noiseSeed of its own; a new one should take an unused number. The clips swish and swish_back
    // are a pair with the same duration, volume and low-pass and with the pitches swapped, 1200 to
    // 5000 Hz and 5000 to 1200 Hz, so retuning one alone breaks the mirror.
    std::vector<CatalogueClip> s;
    // A button press: a soft wooden tock.
    Add(s, "click",
        {.wave = W::Sine,
         .startHz = 1500,
         .endHz = 900,
         .duration = 0.045f,
         .envelope = {0.003f, 0.012f, 0.25f, 0.03f},
         .volume = 0.5f,
         .second = {W::Triangle, 2.0f, 0.3f},
         .lowPassHz = 5000});
    // A menu opening: air rising.
    Add(s, "swish",
        {.wave = W::Noise,
         .startHz = 1200,
         .endHz = 5000,
         .duration = 0.25f,
         .envelope = {0.09f, 0.05f, 0.6f, 0.1f},
         .volume = 0.35f,
         .lowPassHz = 3500,
         .noiseSeed = 11});
    // A menu closing: air falling.
    Add(s, "swish_back",
        {.wave = W::Noise,
         .startHz = 5000,
         .endHz = 1200,
         .duration = 0.25f,
         .envelope = {0.05f, 0.05f, 0.6f, 0.12f},
         .volume = 0.35f,
         .lowPassHz = 3500,
         .noiseSeed = 12});
    // One notch of the prize wheel.
    Add(s, "wheel_tick",
        {.wave = W::Noise,
         .startHz = 3000,
         .endHz = 2000,
         .duration = 0.04f,
         .envelope = {0.001f, 0.01f, 0.4f, 0.02f},
         .volume = 0.35f,
         .second = {W::Triangle, 0.4f, 0.5f},
         .lowPassHz = 5000,
         .noiseSeed = 21});
    // A bubble sticking to the board: a soft thud.
    Add(s, "hit",
        {.wave = W::Sine,
         .startHz = 220,
         .endHz = 110,
         .duration = 0.12f,
         .envelope = {0.002f, 0.03f, 0.5f, 0.07f},
         .volume = 0.7f,
         .second = {W::Noise, 8.0f, 0.3f},
         .lowPassHz = 2000,
         .noiseSeed = 31});
    // Points counting up.
    Add(s, "score",
        {.wave = W::Triangle,
         .startHz = 1760,
         .endHz = 1760,
         .duration = 0.05f,
         .envelope = {0.003f, 0.01f, 0.5f, 0.03f},
         .volume = 0.35f,
         .second = {W::Sine, 2.0f, 0.3f}});
    // The bomb: a low rumble.
    Add(s, "boom",
        {.wave = W::Noise,
         .startHz = 800,
         .endHz = 80,
         .duration = 0.7f,
         .envelope = {0.003f, 0.15f, 0.5f, 0.45f},
         .volume = 0.8f,
         .lowPassHz = 900,
         .noiseSeed = 42});
    // A wave washing over the board.
    Add(s, "wave",
        {.wave = W::Noise,
         .startHz = 600,
         .endHz = 1500,
         .duration = 0.9f,
         .envelope = {0.35f, 0.1f, 0.8f, 0.4f},
         .volume = 0.4f,
         .lowPassHz = 1500,
         .noiseSeed = 43});
    // A power-up meter filling: a bright hum rising to the top.
    Add(s, "charge",
        {.wave = W::Triangle,
         .startHz = 400,
         .endHz = 1200,
         .duration = 0.55f,
         .envelope = {0.04f, 0.05f, 0.8f, 0.15f},
         .volume = 0.4f,
         .vibrato = {8, 0.15f},
         .second = {W::Sine, 2.0f, 0.35f},
         .lowPassHz = 4000});
    // The light bubble clearing its line: an electric zap.
    Add(s, "spark",
        {.wave = W::Square,
         .startHz = 2500,
         .endHz = 600,
         .duration = 0.18f,
         .envelope = {0.003f, 0.03f, 0.5f, 0.08f},
         .volume = 0.3f,
         .duty = 0.2f,
         .second = {W::Noise, 2.0f, 0.6f},
         .noiseSeed = 44});
    // A lightning strike: a long crackle.
    Add(s, "lightning",
        {.wave = W::Noise,
         .startHz = 5000,
         .endHz = 300,
         .duration = 0.6f,
         .envelope = {0.002f, 0.1f, 0.5f, 0.4f},
         .volume = 0.6f,
         .vibrato = {30, 3.0f},
         .lowPassHz = 4000,
         .noiseSeed = 45});
    // A black hole swallowing bubbles: a sinking whirl.
    Add(s, "black_hole",
        {.wave = W::Saw,
         .startHz = 700,
         .endHz = 60,
         .duration = 0.9f,
         .envelope = {0.05f, 0.1f, 0.8f, 0.4f},
         .volume = 0.45f,
         .vibrato = {8, 0.6f},
         .lowPassHz = 1800});
    // The bubble cannon or a pot catching a bubble: a deep thump.
    Add(s, "cannon",
        {.wave = W::Sine,
         .startHz = 160,
         .endHz = 50,
         .duration = 0.3f,
         .envelope = {0.002f, 0.08f, 0.5f, 0.18f},
         .volume = 0.8f,
         .second = {W::Noise, 10.0f, 0.4f},
         .lowPassHz = 1500,
         .noiseSeed = 46});
    // A bug on the board: a buzz.
    Add(s, "bug",
        {.wave = W::Saw,
         .startHz = 180,
         .endHz = 200,
         .duration = 0.4f,
         .envelope = {0.02f, 0.05f, 0.8f, 0.12f},
         .volume = 0.3f,
         .vibrato = {28, 1.0f},
         .second = {W::Square, 1.01f, 0.4f},
         .lowPassHz = 1600});
    // A bug flying off.
    Add(s, "bug_gone",
        {.wave = W::Sine,
         .startHz = 400,
         .endHz = 1800,
         .duration = 0.25f,
         .envelope = {0.005f, 0.03f, 0.7f, 0.1f},
         .volume = 0.45f,
         .vibrato = {20, 0.5f},
         .second = {W::Triangle, 2.0f, 0.2f}});
    // A leaf fluttering.
    Add(s, "leaf",
        {.wave = W::Triangle,
         .startHz = 900,
         .endHz = 1300,
         .duration = 0.35f,
         .envelope = {0.03f, 0.05f, 0.7f, 0.15f},
         .volume = 0.35f,
         .vibrato = {11, 0.8f},
         .lowPassHz = 3000});
    // A star lighting up: a shimmering bell.
    Add(s, "star",
        {.wave = W::Sine,
         .startHz = 1318.5f,
         .endHz = 1318.5f,
         .duration = 0.45f,
         .envelope = {0.002f, 0.08f, 0.5f, 0.3f},
         .volume = 0.5f,
         .vibrato = {7, 0.15f},
         .second = {W::Sine, 3.0f, 0.2f},
         .arpeggio = {0, 7, 12},
         .arpeggioStep = 0.06f});

    // The clips of many layers.
    s.push_back({"win", WinJingle()});
    // These builders return complete recipes, so the entries go straight into the table without
    // passing through Add and OneSound.
    s.push_back({"lose", GameOverTune()});
    s.push_back({"oops", OutOfMovesSting()});
    s.push_back({"alert", MovesAlert()});
    s.push_back({"applause", Applause()});
    s.push_back({"boiling", Boiling()});
    s.push_back({"pops", Pops()});
    s.push_back({"coins", Coins()});
    constexpr std::string_view kComboNames[] = {"combo_1", "combo_2", "combo_3", "combo_4", "combo_5"};
    // Names count from 1 and rungs from 0: combo_1 takes ComboRung(0) and combo_5 takes
    // ComboRung(4). The bound is written by hand, so a sixth name needs a change here as well.
    for (int i = 0; i < 5; ++i) s.push_back({kComboNames[i], ComboRung(i)});

    // Power-up buttons: three short rising chirps.
    constexpr std::string_view kPowerupNames[] = {"powerup_1", "powerup_2", "powerup_3"};
    // Roots, steps and names are read with one index, so powerup_2 takes the root 740 and the
    // steps 0, 4, 7. A new variant needs an entry in all three arrays and a higher loop bound.
    const float chirpRoots[] = {660, 740, 830};
    // The longest lists have three entries; at an arpeggioStep of 0.05 they add up to 0.15, just
    // under the duration of 0.16. A longer list or a slower step would need a longer clip.
    const std::vector<float> chirpSteps[] = {{0, 7}, {0, 4, 7}, {0, 5, 9}};
    // The start and end pitch are equal, so there is no glide and the rise comes from the arpeggio
    // alone.
    for (int i = 0; i < 3; ++i)
        Add(s, kPowerupNames[i],
            {.wave = W::Triangle,
             .startHz = chirpRoots[i],
             .endHz = chirpRoots[i],
             .duration = 0.16f,
             .envelope = {0.002f, 0.03f, 0.7f, 0.06f},
             .volume = 0.45f,
             .second = {W::Sine, 2.0f, 0.2f},
             .arpeggio = chirpSteps[i],
             .arpeggioStep = 0.05f});
    // The pet's giggles and the character's chirps: little voices with vibrato.
    constexpr std::string_view kBabyNames[] = {"baby_1", "baby_2", "baby_3"};
    constexpr std::string_view kVoiceNames[] = {"voice_1", "voice_2", "voice_3"};
    // Shared by both families: baby_3 and voice_3 both take 0, -2, 3, so editing one list changes
    // two clips. A step may be negative, which puts it below the root.
    const std::vector<float> giggles[] = {{0, 4, 0}, {0, 3, 7}, {0, -2, 3}};
    // Each pass adds one clip of either family, so the table runs baby_1, voice_1, baby_2 and so
    // on. Lookups go by name and do not depend on this.
    for (int i = 0; i < 3; ++i) {
        // The three giggles differ in their arpeggio alone. Here the pitch also glides, from 880
        // to 1320 Hz, half as high again, beneath the steps; three steps of 0.1 make 0.3, within
        // the duration of 0.35.
        Add(s, kBabyNames[i],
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
             .lowPassHz = 4000});
        // The quicker step suits the shorter clip: three times 0.08 is 0.24, within 0.3. A square
        // wave is rich in harmonics, and the low-pass at 1800 Hz softens them: at 330 Hz, those
        // from the sixth (1980 Hz) up lie above it.
        Add(s, kVoiceNames[i],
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
             .lowPassHz = 1800});
    }
    return s;
}

}  // namespace

const std::vector<CatalogueClip>& ClipCatalogue() {
    // A local static is initialised once, on the first call, even when several threads arrive
    // together; the others wait until it is done. The table is never changed afterwards, so
    // references and pointers into it stay valid and threads can read it without a lock.
    static const std::vector<CatalogueClip> clips = MakeClips();
    return clips;
}

// Compares the names one by one, exactly and with regard to letter case, and returns null when
// none matches. The pointer leads into the static table, so the caller must not delete it.
const ClipRecipe* FindClipRecipe(std::string_view name) {
    for (const CatalogueClip& c : ClipCatalogue())
        if (c.name == name) return &c.clip;
    return nullptr;
}

// The same search over the music table; the two sets of names are separate, so an effect's name
// finds nothing here unless a tune bears it too. The pointer is good for as long as the table
// MusicCatalogue returns stays in place.
const eng::TuneRecipe* FindTuneRecipe(std::string_view name) {
    for (const CatalogueTune& t : MusicCatalogue())
        if (t.name == name) return &t.tune;
    return nullptr;
}
