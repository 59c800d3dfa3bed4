// The clips the sound bank is made of: every named clip exists and sounds clean (audible, unclipped,
// silent at both ends, no DC offset, as long as its recipe says), and the musical ones do what they
// are for.
#include "sound/clip_catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <set>
#include <string>

#include "engine/audio/signal_helpers.h"
#include "engine/base/log.h"
#include "sound/sound_base.h"

namespace {

using eng::test::Peak;
using eng::test::SignChanges;

constexpr int kRate = eng::kDefaultSampleRate;
constexpr int kFullScale = 32767;

// Every clip name the bank's fields hold, in field order.
std::vector<std::string> BankClipNames() {
    const SoundBase defaults;
    std::vector<std::string> names;
    for (std::string SoundBase::*one :
         {&SoundBase::click,         &SoundBase::powerup_fill, &SoundBase::bug,      &SoundBase::bugDissapier,
          &SoundBase::pops,          &SoundBase::boiling,      &SoundBase::hit,      &SoundBase::kreakWheel,
          &SoundBase::spark,         &SoundBase::winSound,     &SoundBase::gameOver, &SoundBase::scoringStar,
          &SoundBase::scoring,       &SoundBase::alert,        &SoundBase::aplauds,  &SoundBase::OutOfMoves,
          &SoundBase::Boom,          &SoundBase::black_hole,   &SoundBase::coins,    &SoundBase::lightning,
          &SoundBase::bubble_cannon, &SoundBase::leaf,         &SoundBase::wave})
        names.push_back(defaults.*one);
    for (std::vector<std::string> SoundBase::*list :
         {&SoundBase::powerup_click, &SoundBase::combo, &SoundBase::swish, &SoundBase::baby,
          &SoundBase::character})
        for (const std::string& name : defaults.*list) names.push_back(name);
    return names;
}

// Checks that a clip is audible, below full scale, silent at both ends, centred on zero, and lasts
// `seconds`.
void ExpectCleanClip(const std::vector<int16_t>& s, float seconds) {
    ASSERT_FALSE(s.empty());
    EXPECT_NEAR(static_cast<double>(s.size()), seconds * kRate, 2.0);
    const int peak = Peak(s);
    EXPECT_LE(peak, static_cast<int>(kClipPeak * kFullScale) + 1) << "clipped";
    EXPECT_GT(peak, kFullScale / 20) << "too quiet to hear";
    // No click: the first and last samples are silent and the first and last millisecond stay quiet.
    EXPECT_LT(std::abs(s.front()), 50);
    EXPECT_LT(std::abs(s.back()), 50);
    const size_t ms = kRate / 1000;
    EXPECT_LT(Peak(s, 0, ms), peak / 2) << "starts with a click";
    EXPECT_LT(Peak(s, s.size() - ms, s.size()), peak / 2) << "ends with a click";
    const double mean = std::accumulate(s.begin(), s.end(), 0.0) / static_cast<double>(s.size());
    EXPECT_LT(std::fabs(mean), 0.02 * peak) << "DC offset";
}

}  // namespace

TEST(ClipCatalogue, HoldsEveryClipTheBankNamesAndNamesAreUnique) {
    std::set<std::string_view> names;
    for (const CatalogueClip& c : ClipCatalogue()) {
        EXPECT_TRUE(names.insert(c.name).second) << "duplicate " << c.name;
        EXPECT_EQ(FindClipRecipe(c.name), &c.clip);
    }
    for (const CatalogueTune& t : MusicCatalogue()) {
        EXPECT_TRUE(names.insert(t.name).second) << "duplicate " << t.name;
        EXPECT_EQ(FindTuneRecipe(t.name), &t.tune);
    }
    const std::vector<std::string> bank = BankClipNames();
    EXPECT_EQ(bank.size(), 39u);  // 23 single clips and 3 + 5 + 2 + 3 + 3 in lists
    for (const std::string& name : bank) EXPECT_NE(FindClipRecipe(name), nullptr) << name;
    EXPECT_NE(FindTuneRecipe("music_map"), nullptr);
    EXPECT_NE(FindTuneRecipe("music_game"), nullptr);
    EXPECT_EQ(FindClipRecipe("no such clip"), nullptr);
    EXPECT_EQ(FindTuneRecipe("pops"), nullptr);
}

class EveryClip : public ::testing::TestWithParam<size_t> {};

TEST_P(EveryClip, IsCleanAndShort) {
    const CatalogueClip& entry = ClipCatalogue()[GetParam()];
    eng::LogCapture capture;
    ExpectCleanClip(SynthesizeClip(entry.clip, kRate), ClipSeconds(entry.clip));
    EXPECT_LE(ClipSeconds(entry.clip), 3.0f);
    EXPECT_TRUE(capture.Lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Clips, EveryClip, ::testing::Range<size_t>(0, ClipCatalogue().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return std::string(ClipCatalogue()[info.param].name);
                         });

TEST(ClipCatalogue, ThemesAreCleanLoopsOfEightToThirtySeconds) {
    eng::LogCapture capture;
    for (const CatalogueTune& entry : MusicCatalogue()) {
        SCOPED_TRACE(std::string(entry.name));
        const float seconds = ClipSeconds(OneTune(entry.tune));
        EXPECT_GE(seconds, 8.0f);
        EXPECT_LE(seconds, 30.0f);
        ExpectCleanClip(eng::SynthesizeTune(entry.tune, kRate), seconds);
    }
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(ClipCatalogue, ComboLadderRisesRungByRung) {
    // The chime of each rung, counted where every rung holds its top note.
    int previous = 0;
    for (const char* name : {"combo_1", "combo_2", "combo_3", "combo_4", "combo_5"}) {
        const std::vector<int16_t> s = SynthesizeClip(*FindClipRecipe(name), kRate);
        const int crossings = SignChanges(s, kRate * 15 / 100, kRate * 25 / 100);
        EXPECT_GT(crossings, previous + 10) << name << " is not above the rung below";
        previous = crossings;
    }
}

TEST(ClipCatalogue, ApplauseIsACrowdThatKeepsClappingForTwoSeconds) {
    const std::vector<int16_t> s = SynthesizeClip(*FindClipRecipe("applause"), kRate);
    ASSERT_GE(s.size(), static_cast<size_t>(2 * kRate));
    const int peak = Peak(s);
    // Every tenth of a second of the first two is clearly heard: not a single burst.
    for (int tenth = 1; tenth < 20; ++tenth)
        EXPECT_GT(Peak(s, tenth * kRate / 10, (tenth + 1) * kRate / 10), peak / 8) << "gap at " << tenth;
}

TEST(ClipCatalogue, SynthesisIsTheSameOnEveryStart) {
    for (const char* name : {"applause", "boiling", "win"})
        EXPECT_EQ(SynthesizeClip(*FindClipRecipe(name), kRate), SynthesizeClip(*FindClipRecipe(name), kRate))
            << name;
}

TEST(ClipRecipe, BadLayersGiveAnErrorAndNoSamples) {
    struct Case {
        const char* what;
        float at, gain;
    };
    for (Case c :
         {Case{"negative offset", -1, 1}, Case{"NaN gain", 0, std::nanf("")}, Case{"a minute late", 61, 1}}) {
        ClipRecipe clip = OneSound({.duration = 0.1f});
        clip.layers[0].at = c.at;
        clip.layers[0].gain = c.gain;
        eng::LogCapture capture;
        EXPECT_TRUE(SynthesizeClip(clip, kRate).empty()) << c.what;
        EXPECT_TRUE(capture.Contains("Sound clip cannot be synthesised")) << c.what;
    }
    eng::LogCapture capture;
    EXPECT_TRUE(SynthesizeClip(ClipRecipe{}, kRate).empty());
    EXPECT_TRUE(capture.Contains("Sound clip cannot be synthesised"));
}
