// The sound bank: one live instance kept across loads, its three ways of playing, and the clips it
// makes for the audio system.
#include "sound/sound_base.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>

#include "engine/audio/audio_system.h"
#include "engine/core/random.h"
#include "game/sound/bank_wait.h"
#include "game/sound/played_sounds.h"
#include "sound/clip_catalogue.h"
#include "support/engine_fixture.h"

namespace {

class SoundBaseTest : public eng::test::EngineTest {
protected:
    SoundBase& Bank() { return SoundBase::Ensure(engine()); }
};

}  // namespace

TEST_F(SoundBaseTest, OneBankLivesAcrossLoadsAndASecondRemovesItself) {
    engine().RegisterScene("a", [](eng::Engine& e, eng::Scene&) { e.CreateObject("A"); });
    SoundBase& bank = Bank();
    EXPECT_EQ(&SoundBase::Ensure(engine()), &bank);
    const eng::Ref<SoundBase> second(engine().CreateObject("Another")->Add<SoundBase>());
    Frames(1);
    EXPECT_FALSE(second) << "a second bank removes itself";
    EXPECT_EQ(SoundBase::Instance.Get(), &bank);
    ASSERT_TRUE(engine().LoadScene("a"));
    Frames(1);
    EXPECT_EQ(SoundBase::Instance.Get(), &bank) << "the bank is kept when a scene replaces the last";
}

TEST_F(SoundBaseTest, HelpersPlayTheBanksFieldsAndNothingWithoutABank) {
    std::vector<std::string> heard;
    const eng::ListenerId id = SoundBase::OnPlayed.Add([&](std::string_view c) { heard.emplace_back(c); });
    sounds::Play(&SoundBase::winSound);
    sounds::PlayFrom(&SoundBase::swish, 1);
    EXPECT_TRUE(heard.empty()) << "no bank, no sound";

    SoundBase& bank = Bank();
    bank.winSound = "win";
    sounds::Play(&SoundBase::winSound);
    sounds::PlayFrom(&SoundBase::swish, 1);
    sounds::PlayFrom(&SoundBase::combo, 4);
    sounds::PlayFrom(&SoundBase::combo, 5);  // past the end of the ladder: nothing
    bank.coins.clear();
    sounds::Play(&SoundBase::coins);  // an empty field plays nothing
    EXPECT_EQ(heard, (std::vector<std::string>{"win", "swish_back", "combo_5"}));
    SoundBase::OnPlayed.Remove(id);
}

TEST_F(SoundBaseTest, PlaySoundsRandomDrawsUniformlyFromTheSeededRandom) {
    PlayedSounds played(engine());
    SoundBase& bank = Bank();
    engine().random().Seed(7);
    constexpr int kPlays = 300;
    for (int i = 0; i < kPlays; ++i) bank.PlaySoundsRandom(bank.powerup_click);
    // The same seed draws the same picks, one integer draw per play.
    eng::Random replay(7);
    std::map<std::string, int> counts;
    ASSERT_EQ(played.clips.size(), static_cast<size_t>(kPlays));
    for (int i = 0; i < kPlays; ++i) {
        EXPECT_EQ(played.clips[i], bank.powerup_click[static_cast<size_t>(replay.Range(0, 3))]) << i;
        ++counts[played.clips[i]];
    }
    ASSERT_EQ(counts.size(), 3u);
    for (const auto& [clip, n] : counts) EXPECT_GT(n, kPlays / 5) << clip << " is hardly ever drawn";
    bank.PlaySoundsRandom({});
    EXPECT_EQ(played.clips.size(), static_cast<size_t>(kPlays)) << "an empty list plays nothing";
}

TEST_F(SoundBaseTest, PlayLimitSoundHoldsTheSameClipBackForOneHundredthOfASecond) {
    PlayedSounds played(engine());
    SoundBase& bank = Bank();
    bank.PlayLimitSound("cannon");
    bank.PlayLimitSound("cannon");
    bank.PlayLimitSound("hit");  // another clip is not held back
    EXPECT_EQ(played.clips, (std::vector<std::string>{"cannon", "hit"}));
    EXPECT_TRUE(bank.IsLimited("cannon"));
    bank.PlaySound("cannon");  // the plain call ignores the limit
    EXPECT_EQ(played.clips.size(), 3u);
    Frames(1);  // one frame is more than 0.01 s
    EXPECT_FALSE(bank.IsLimited("cannon"));
    bank.PlayLimitSound("cannon");
    EXPECT_EQ(played.clips.size(), 4u) << "a later play sounds again";
}

TEST_F(SoundBaseTest, WakingWithAnOpenAudioSystemMakesEveryClipOnce) {
    auto* audio = engine().AddSubsystem<eng::AudioSystem>();
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!audio->Open()) GTEST_SKIP() << "no dummy audio driver in this SDL";
    EXPECT_FALSE(Bank().ClipsReady()) << "the clips are made off the main thread";
    ASSERT_TRUE(RunUntilClipsReady(*this, Bank())) << "the workers never finished";
    for (const CatalogueClip& c : ClipCatalogue()) EXPECT_FALSE(audio->ClipSamples(c.name).empty()) << c.name;
    for (const CatalogueTune& t : MusicCatalogue())
        EXPECT_FALSE(audio->ClipSamples(t.name).empty()) << t.name;
    const int16_t* before = audio->ClipSamples("win").data();
    // A bank made again (a later engine start on the same audio system) reuses what is there.
    engine().Destroy(&SoundBase::Instance->object());
    Frames(1);
    ASSERT_FALSE(SoundBase::Instance);
    EXPECT_TRUE(Bank().ClipsReady());
    EXPECT_EQ(audio->ClipSamples("win").data(), before);
    EXPECT_TRUE(log().Lines(eng::LogLevel::Error).empty());
    audio->Close();
}

TEST_F(SoundBaseTest, ASilentAudioSystemGetsNoClipsMade) {
    // Headless runs and machines without a sound device would never hear them.
    auto* audio = engine().AddSubsystem<eng::AudioSystem>();
    ASSERT_TRUE(audio->IsSilent());
    SoundBase& bank = Bank();
    EXPECT_TRUE(bank.ClipsReady());
    EXPECT_FALSE(audio->HasClip("win"));
    PlayedSounds played(engine());
    bank.PlaySound(bank.winSound);
    EXPECT_EQ(played.clips, std::vector<std::string>{"win"}) << "still told, for tests and tools";
    EXPECT_TRUE(log().Lines(eng::LogLevel::Error).empty());
}
