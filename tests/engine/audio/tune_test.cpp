/*
 * Renders short tunes and checks their length, pitch, rests, looping and loudness from the
 * samples. A tune is a set of voices, each pairing an instrument recipe with notes given as a
 * number and a length in beats; beats become seconds through the tempo. The same sign-change count
 * as for single sounds measures pitch. Invalid tunes must return no samples and log an error.
 */
#include "engine/audio/tune.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/signal_helpers.h"
#include "engine/base/log.h"

namespace eng {

using test::Peak;
using test::SignChanges;

namespace {

// One beat at 120 bpm is then a whole number of samples, 11025.
constexpr int kRate = 22050;

// Holds a level tone with very short fades, so the peak and pitch are easy to predict. No pitch is
// set because the notes supply it.
SoundRecipe Plain() {
    return {.wave = Waveform::Sine, .envelope = {0.005f, 0.0f, 1.0f, 0.01f}, .volume = 0.5f};
}

}  // namespace

TEST(NoteHz, FollowsEqualTemperament) {
    EXPECT_FLOAT_EQ(NoteHz(69), 440.0f);
    EXPECT_FLOAT_EQ(NoteHz(81), 880.0f);
    EXPECT_FLOAT_EQ(NoteHz(57), 220.0f);
    // 60 is nine semitones below 69: 440 x 2^(-9/12) = 261.63.
    EXPECT_NEAR(NoteHz(60), 261.63f, 0.01f);
}

TEST(SynthesizeTune, LastsAsLongAsItsLongestVoice) {
    // 8 beats at 120 bpm = 4 s.
    TuneRecipe t{.bpm = 120,
                 .voices = {{.instrument = Plain(), .notes = {{69, 4}, {72, 4}}},
                            {.instrument = Plain(), .notes = {{45, 1}}}}};
    // The one-beat second voice neither shortens nor lengthens the result.
    EXPECT_EQ(SynthesizeTune(t, kRate).size(), static_cast<size_t>(4 * kRate));
}

TEST(SynthesizeTune, NotesSoundAtTheirPitchAndRestsAreSilent) {
    // One beat = 0.5 s: A4, a rest, A5.
    TuneRecipe t{.bpm = 120,
                 .voices = {{.instrument = Plain(), .gate = 1.0f, .notes = {{69, 1}, {kRest, 1}, {81, 1}}}}};
    auto s = SynthesizeTune(t, kRate);
    ASSERT_EQ(s.size(), static_cast<size_t>(1.5 * kRate));
    const size_t beat = kRate / 2, margin = kRate / 20;
    // The 50 ms margins skip the fades at both ends and leave 0.4 s of steady tone, about 352 sign
    // changes.
    EXPECT_NEAR(SignChanges(s, margin, beat - margin), 2 * 440 * 0.4, 4);
    EXPECT_EQ(Peak(s, beat, 2 * beat), 0);
    EXPECT_NEAR(SignChanges(s, 2 * beat + margin, 3 * beat - margin), 2 * 880 * 0.4, 4);
}

TEST(SynthesizeTune, ShorterVoicesRepeatAndTheTuneEndsSilent) {
    // The one-beat bass repeats under a four-beat melody; every repetition sounds.
    TuneRecipe t{.bpm = 60,
                 .voices = {{.instrument = Plain(), .notes = {{kRest, 4}}},
                            {.instrument = Plain(), .gate = 0.5f, .notes = {{57, 1}}}}};
    auto s = SynthesizeTune(t, kRate);
    ASSERT_EQ(s.size(), static_cast<size_t>(4 * kRate));
    for (size_t beat = 0; beat < 4; ++beat) {
        EXPECT_GT(Peak(s, beat * kRate, beat * kRate + kRate / 2), 10000) << "beat " << beat;
        // The gate of 0.5 ends each note halfway through its beat; ten samples of slack allow for
        // rounding.
        EXPECT_EQ(Peak(s, beat * kRate + kRate / 2 + 10, (beat + 1) * kRate), 0) << "beat " << beat;
    }
    // The loop point is silent on both sides, so looping does not click.
    EXPECT_EQ(s.front(), 0);
    EXPECT_EQ(s.back(), 0);
}

TEST(SynthesizeTune, LoudVoicesAreScaledDownInsteadOfClipping) {
    SoundRecipe loud = Plain();
    loud.volume = 1.0f;
    TuneRecipe t{.bpm = 60,
                 .voices = {{.instrument = loud, .notes = {{69, 1}}},
                            {.instrument = loud, .notes = {{69, 1}}},
                            {.instrument = loud, .notes = {{69, 1}}}}};
    auto s = SynthesizeTune(t, kRate);
    // Three equal voices in step would add up to three times full scale. The mix is brought down
    // as a whole to a peak of 0.9 x 32767, about 29490.
    EXPECT_NEAR(Peak(s), 0.9 * 32767, 2);
}

TEST(SynthesizeTune, BadTunesGiveAnErrorAndNoSamples) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        TuneRecipe tune;
    };
    // In the negative length case the total is still one beat, so notes must be checked singly and
    // not just by their sum.
    const Case cases[] = {
        {"no voices", {}},
        {"only empty voices", {.voices = {{.instrument = Plain()}}}},
        {"zero tempo", {.bpm = 0, .voices = {{.instrument = Plain(), .notes = {{69, 1}}}}}},
        {"NaN tempo", {.bpm = nan, .voices = {{.instrument = Plain(), .notes = {{69, 1}}}}}},
        {"negative length", {.voices = {{.instrument = Plain(), .notes = {{69, -1}, {69, 2}}}}}},
        {"note out of range", {.voices = {{.instrument = Plain(), .notes = {{200, 1}}}}}},
        {"ten minutes", {.bpm = 60, .voices = {{.instrument = Plain(), .notes = {{69, 600}}}}}},
    };
    for (const Case& c : cases) {
        LogCapture capture;
        EXPECT_TRUE(SynthesizeTune(c.tune, kRate).empty()) << c.what;
        EXPECT_TRUE(capture.Contains("Tune cannot be synthesised")) << c.what;
    }
}

}  // namespace eng
