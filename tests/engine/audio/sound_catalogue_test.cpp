/*
 * Synthesises every effect and tune in the catalogues and measures the samples, with no audio
 * device. Both kinds go through ExpectPleasantClip, which checks length, loudness and quiet ends.
 * Other tests look entries up by name and register the whole catalogue on an unopened system.
 */
#include "engine/audio/sound_catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/audio/signal_helpers.h"
#include "engine/base/log.h"

namespace eng {

using test::Peak;

namespace {

constexpr int kFullScale = 32767;

// Checks that a clip is present, audible, below full scale (not clipped) and silent at both ends.
void ExpectPleasantClip(std::string_view name, const std::vector<int16_t>& s, float seconds) {
    SCOPED_TRACE(std::string(name));
    // Stops here on an empty clip, because front() and back() below need at least one sample.
    ASSERT_FALSE(s.empty());
    // Rounded to the nearest sample: 0.08 s at 44100 Hz gives 3528.
    EXPECT_EQ(s.size(), static_cast<size_t>(std::lround(seconds * kDefaultSampleRate)));
    int peak = Peak(s);
    EXPECT_LT(peak, kFullScale);
    // The lower limit is 1638, about 5 % of full scale, so a nearly mute recipe fails.
    EXPECT_GT(peak, kFullScale / 20);
    // A clip that starts or stops far from zero makes a click.
    EXPECT_LT(std::abs(s.front()), 50);
    EXPECT_LT(std::abs(s.back()), 50);
}

}  // namespace

TEST(SoundCatalogue, EveryEffectSynthesisesShortAndUnclipped) {
    LogCapture capture;
    for (const CatalogueSound& entry : SoundCatalogue()) {
        ExpectPleasantClip(entry.name, Synthesize(entry.recipe, kDefaultSampleRate), entry.recipe.duration);
        EXPECT_LE(entry.recipe.duration, 1.5f) << entry.name;
    }
    // No log line of any level is allowed, so a recipe that synthesises but complains also fails.
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(SoundCatalogue, EveryThemeSynthesisesUnclippedAndLoopsSilently) {
    LogCapture capture;
    for (const CatalogueTune& entry : MusicCatalogue()) {
        // The longest voice sets the length of a tune, so the beats are summed for each voice and
        // the largest sum is kept.
        float beats = 0;
        for (const TuneVoice& v : entry.tune.voices) {
            float voice = 0;
            for (const TuneNote& n : v.notes) voice += n.beats;
            beats = std::max(beats, voice);
        }
        // For example, 32 beats at 120 bpm last 32 x 60 / 120 = 16 seconds.
        float seconds = beats * 60.0f / entry.tune.bpm;
        EXPECT_GE(seconds, 8.0f) << entry.name;
        EXPECT_LE(seconds, 30.0f) << entry.name;
        ExpectPleasantClip(entry.name, SynthesizeTune(entry.tune, kDefaultSampleRate), seconds);
    }
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(SoundCatalogue, NamesAreUniqueAndFindable) {
    // One set serves both catalogues, because effects and tunes are registered as clips in the
    // same system and a shared name would collide.
    std::set<std::string_view> names;
    for (const CatalogueSound& s : SoundCatalogue()) {
        EXPECT_FALSE(s.name.empty());
        EXPECT_TRUE(names.insert(s.name).second) << "duplicate " << s.name;
        // Compares addresses, so the lookup must return the catalogue's own entry and not a copy.
        EXPECT_EQ(FindSoundRecipe(s.name), &s.recipe);
    }
    for (const CatalogueTune& t : MusicCatalogue()) {
        EXPECT_TRUE(names.insert(t.name).second) << "duplicate " << t.name;
        EXPECT_EQ(FindTuneRecipe(t.name), &t.tune);
    }
    for (std::string_view wanted :
         {"pop", "swish", "bounce", "drop", "click", "win", "lose", "star", "coin", "fire", "water", "grow",
          "swap", "oops", "bonus", "combo_1", "combo_5", "music_map", "music_game"})
        EXPECT_TRUE(names.count(wanted)) << wanted;
    EXPECT_EQ(FindSoundRecipe("no such sound"), nullptr);
    // "pop" exists, but as an effect; the tune lookup must not find it.
    EXPECT_EQ(FindTuneRecipe("pop"), nullptr);
}

TEST(SoundCatalogue, PopIsAShortBrightBlip) {
    const SoundRecipe* pop = FindSoundRecipe("pop");
    ASSERT_NE(pop, nullptr);
    EXPECT_NEAR(pop->duration, 0.08f, 0.02f);
    EXPECT_GT(pop->endHz, pop->startHz);
}

TEST(SoundCatalogue, RegistersEverythingOnASilentSystem) {
    AudioSystem audio;
    LogCapture capture;
    EXPECT_TRUE(RegisterCatalogue(audio));
    for (const CatalogueSound& s : SoundCatalogue())
        EXPECT_FALSE(audio.ClipSamples(s.name).empty()) << s.name;
    for (const CatalogueTune& t : MusicCatalogue()) EXPECT_TRUE(audio.HasClip(t.name)) << t.name;
    EXPECT_TRUE(capture.Lines(LogLevel::Warning).empty());
}

}  // namespace eng
