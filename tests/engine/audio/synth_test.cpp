/*
 * Renders small recipes and measures the resulting 16-bit samples by length, peak and sign
 * changes. Pitch is judged by counting: a tone of f Hz changes sign about 2 x f x t times in t
 * seconds. Each recipe names the fields it needs and leaves the others at their defaults. Bad
 * input must give an empty result together with a logged error.
 */
#include "engine/audio/synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/signal_helpers.h"
#include "engine/base/log.h"

namespace eng {

using test::Peak;
using test::SignChanges;

TEST(Synthesize, LengthIsDurationTimesRate) {
    struct Case {
        float duration;
        int rate;
        size_t samples;
    };
    // The float 0.08 lies just below the true value, so cutting off the exact product with 44100
    // would give 3527; the length has to come out as 3528.
    for (Case c : {Case{0.08f, 44100, 3528}, Case{1.0f, 22050, 22050}, Case{0.25f, 48000, 12000},
                   Case{0.001f, 8000, 8}}) {
        SoundRecipe r;
        r.duration = c.duration;
        EXPECT_EQ(Synthesize(r, c.rate).size(), c.samples) << c.duration << " s at " << c.rate;
    }
}

TEST(Synthesize, SineHasTheRequestedPitch) {
    SoundRecipe r{.wave = Waveform::Sine, .startHz = 440, .endHz = 440, .duration = 1.0f, .volume = 0.8f};
    auto s = Synthesize(r, kDefaultSampleRate);
    // Two sign changes per cycle.
    EXPECT_NEAR(SignChanges(s, 0, s.size()), 880, 4);
}

TEST(Synthesize, EveryWaveformHasTheRequestedPitch) {
    // Noise is left out: its sign changes are random.
    for (Waveform w : {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Saw}) {
        SoundRecipe r{.wave = w, .startHz = 300, .endHz = 300, .duration = 1.0f};
        auto s = Synthesize(r, kDefaultSampleRate);
        EXPECT_NEAR(SignChanges(s, 0, s.size()), 600, 4) << "waveform " << static_cast<int>(w);
    }
}

TEST(Synthesize, EnvelopeStartsAndEndsSilentAndPeaksAtVolume) {
    // The envelope is a 20 ms attack, a 50 ms decay to half level and a 100 ms release.
    SoundRecipe r{.wave = Waveform::Square,
                  .startHz = 500,
                  .endHz = 500,
                  .duration = 0.3f,
                  .envelope = {0.02f, 0.05f, 0.5f, 0.1f},
                  .volume = 0.6f};
    auto s = Synthesize(r, kDefaultSampleRate);
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s.front(), 0);
    EXPECT_EQ(s.back(), 0);
    // The first and last millisecond stay quiet; the attack reaches full volume.
    const size_t ms = kDefaultSampleRate / 1000;
    // One millisecond into a 20 ms attack the level is 5 % of the peak; the limit allows 6 %.
    EXPECT_LT(Peak(s, 0, ms), 0.6 * 32767 * 0.06);
    // The last millisecond of a 100 ms release is at most 1 % of the sustain level; the limit
    // allows 2 %.
    EXPECT_LT(Peak(s, s.size() - ms, s.size()), 0.6 * 32767 * 0.5 * 0.02);
    EXPECT_NEAR(Peak(s), 0.6 * 32767, 0.6 * 32767 * 0.01);
    // The sustain holds half of the peak.
    EXPECT_NEAR(Peak(s, s.size() / 2 - 1000, s.size() / 2 + 1000), 0.5 * 0.6 * 32767, 0.6 * 32767 * 0.02);
}

TEST(Synthesize, NarrowSquareCarriesNoDcOffset) {
    // A 25 % pulse used to sit half its height below zero: a thump under every note and a bass that
    // pushed mixes towards clipping.
    for (float duty : {0.125f, 0.25f, 0.5f, 0.75f}) {
        // 441 Hz is exactly 100 samples per cycle at 44100 Hz, so no partial cycle shifts the
        // average.
        SoundRecipe r{.wave = Waveform::Square, .startHz = 441, .endHz = 441, .duration = 1.0f, .duty = duty};
        auto s = Synthesize(r, kDefaultSampleRate);
        double sum = 0;
        for (int16_t v : s) sum += v;
        EXPECT_LT(std::fabs(sum / static_cast<double>(s.size())), 0.01 * Peak(s)) << "duty " << duty;
        // Moving a 25 % pulse to zero average turns its levels of +1 and -1 into +1.5 and -0.5, so
        // its height must also shrink for the peak to stay within the volume.
        EXPECT_LE(Peak(s), static_cast<int>(0.5 * 32767) + 1) << "duty " << duty;
        EXPECT_GT(Peak(s), static_cast<int>(0.45 * 32767)) << "duty " << duty;
    }
}

TEST(Synthesize, OverlongEnvelopeShrinksToFitAndStillEndsSilent) {
    // The envelope asks for 0.8 s of attack, decay and release in a clip of 0.05 s.
    SoundRecipe r{.startHz = 800, .endHz = 800, .duration = 0.05f, .envelope = {0.2f, 0.2f, 0.5f, 0.4f}};
    auto s = Synthesize(r, kDefaultSampleRate);
    ASSERT_EQ(s.size(), 2205u);
    EXPECT_EQ(s.back(), 0);
    // Shrinking must not flatten the sound: the clip still has to be audible.
    EXPECT_GT(Peak(s), 1000);
}

TEST(Synthesize, GlideRaisesThePitch) {
    SoundRecipe r{.startHz = 200, .endHz = 2000, .duration = 1.0f, .volume = 0.8f};
    auto s = Synthesize(r, kDefaultSampleRate);
    const size_t q = s.size() / 4;
    int first = SignChanges(s, 0, q), second = SignChanges(s, q, 2 * q), third = SignChanges(s, 2 * q, 3 * q),
        fourth = SignChanges(s, 3 * q, 4 * q);
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
    EXPECT_LT(third, fourth);
    // Exponential glide: the pitch at the middle is the geometric mean, about 632 Hz.
    EXPECT_NEAR(SignChanges(s, s.size() / 2 - 2205, s.size() / 2 + 2205), 2 * 632 * 0.1, 6);
}

TEST(Synthesize, ArpeggioStepsThroughItsNotes) {
    // An octave up for the second half.
    SoundRecipe r{.startHz = 400, .endHz = 400, .duration = 1.0f, .arpeggio = {0, 12}, .arpeggioStep = 0.5f};
    auto s = Synthesize(r, kDefaultSampleRate);
    // 12 semitones double the frequency. Leaving out 2205 samples, 50 ms, at each edge keeps the
    // step and the envelope out of the count and leaves 0.4 s: 320 changes, then 640.
    EXPECT_NEAR(SignChanges(s, 2205, s.size() / 2 - 2205), 2 * 400 * 0.4, 4);
    EXPECT_NEAR(SignChanges(s, s.size() / 2 + 2205, s.size() - 2205), 2 * 800 * 0.4, 4);
}

TEST(Synthesize, LowPassTakesTheHissOutOfNoise) {
    SoundRecipe bright{.wave = Waveform::Noise, .startHz = 8000, .endHz = 8000, .duration = 0.5f};
    SoundRecipe dull = bright;
    dull.lowPassHz = 500;
    auto b = Synthesize(bright, kDefaultSampleRate), d = Synthesize(dull, kDefaultSampleRate);
    // Noise has no pitch, but fewer sign changes mean less high-frequency content; the filter must
    // cut them to under a quarter.
    EXPECT_LT(SignChanges(d, 0, d.size()) * 4, SignChanges(b, 0, b.size()));
    EXPECT_LE(Peak(d), Peak(b));
}

TEST(Synthesize, SecondToneAndVibratoStayWithinVolume) {
    SoundRecipe r{.wave = Waveform::Square,
                  .startHz = 300,
                  .endHz = 600,
                  .duration = 0.4f,
                  .volume = 0.7f,
                  .vibrato = {8, 1.0f},
                  .second = {Waveform::Square, 1.5f, 1.0f}};
    auto s = Synthesize(r, kDefaultSampleRate);
    // Two square tones added at full level could reach twice the volume, so the sum has to be
    // scaled. The limit is 0.7 x 32767, with one step for rounding.
    EXPECT_LE(Peak(s), static_cast<int>(0.7 * 32767) + 1);
    EXPECT_GT(Peak(s), static_cast<int>(0.3 * 32767));
}

TEST(Synthesize, IsDeterministicAndNoiseFollowsItsSeed) {
    SoundRecipe r{.wave = Waveform::Noise, .startHz = 3000, .endHz = 500, .duration = 0.2f, .noiseSeed = 5};
    auto a = Synthesize(r, kDefaultSampleRate), b = Synthesize(r, kDefaultSampleRate);
    // Equal recipes must give equal samples, noise included, so the generator may not carry state
    // from one call to the next.
    EXPECT_EQ(a, b);
    r.noiseSeed = 6;
    EXPECT_NE(Synthesize(r, kDefaultSampleRate), a);
}

TEST(Synthesize, BadRecipesGiveAnErrorAndNoSamples) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        SoundRecipe recipe;
        int rate;
    };
    // Each case spoils one thing and leaves the rest at valid defaults, so a pass shows that this
    // very value is checked.
    const Case cases[] = {
        {"zero rate", {}, 0},
        {"negative rate", {}, -44100},
        {"zero duration", {.duration = 0}, 44100},
        {"NaN duration", {.duration = nan}, 44100},
        {"hour-long clip", {.duration = 3600}, 44100},
        {"zero pitch", {.startHz = 0}, 44100},
        {"negative end pitch", {.endHz = -5}, 44100},
        {"negative attack", {.envelope = {-1, 0, 1, 0}}, 44100},
        {"NaN volume", {.volume = nan}, 44100},
        {"NaN arpeggio", {.arpeggio = {0, nan}}, 44100},
        {"negative low-pass", {.lowPassHz = -1}, 44100},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps an earlier case's message from satisfying the check.
        LogCapture capture;
        EXPECT_TRUE(Synthesize(c.recipe, c.rate).empty()) << c.what;
        EXPECT_TRUE(capture.Contains("Sound recipe cannot be synthesised")) << c.what;
    }
}

}  // namespace eng
