// The sound switches: what they store, what they set on the audio system, and that switched off they
// really silence the effects and the music channels of an open mixer.
#include "sound/sound_settings.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/audio/audio_system.h"
#include "engine/store/store.h"
#include "game/sound/bank_wait.h"
#include "sound/music_player.h"
#include "sound/sound_base.h"
#include "support/engine_fixture.h"

namespace {

// The audio system is added on the first call to Audio(), so a test that never calls it runs on
// the store alone. The fixture does not clear audio_ on a restart, which is why the restart check
// below reads only the store afterwards.
class SoundSettingsTest : public eng::test::EngineTest {
protected:
    eng::AudioSystem& Audio() {
        if (!audio_) audio_ = engine().AddSubsystem<eng::AudioSystem>();
        return *audio_;
    }
    eng::AudioSystem* audio_ = nullptr;
};

// Asks SDL for each driver name it was built with. The loop bound matters: an index out of range
// gives null, and a string view must not be built from that.
bool DummyDriver() {
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i)
        if (std::string_view("dummy") == SDL_GetAudioDriver(i)) return true;
    return false;
}

// Opens the mixer on SDL's dummy driver (it plays in real time and writes nothing), whatever driver
// the environment names.
bool OpenOnDummyDriver(eng::AudioSystem& audio) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // SDL reads the variable when its audio starts, so it has to be set before this call.
    return audio.Open();
}

}  // namespace

TEST_F(SoundSettingsTest, SwitchesStoreSoundAndMusicAndSetSoundVolume) {
    eng::AudioSystem& audio = Audio();
    sound_settings::SetSoundOn(engine(), false);
    sound_settings::SetMusicOn(engine(), false);
    // The default of 7 is a value no switch writes, so a missing key shows up as 7 and cannot pass
    // for a stored 0.
    EXPECT_EQ(engine().store().GetInt("Sound", 7), 0);
    EXPECT_FLOAT_EQ(engine().store().GetFloat("Music", 7), 0.0f);
    // One switch drives two outputs on different scales: off gives -80 here and 0 for the effects
    // volume, on gives 1 for both.
    EXPECT_FLOAT_EQ(*audio.GetMixerParameter("soundVolume"), -80.0f);
    EXPECT_FLOAT_EQ(audio.EffectsVolume(), 0.0f);
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.0f);

    sound_settings::SetSoundOn(engine(), true);
    sound_settings::SetMusicOn(engine(), true);
    EXPECT_EQ(engine().store().GetInt("Sound"), 1);
    EXPECT_FLOAT_EQ(engine().store().GetFloat("Music"), 1.0f);
    EXPECT_FLOAT_EQ(*audio.GetMixerParameter("soundVolume"), 1.0f);
    EXPECT_FLOAT_EQ(audio.EffectsVolume(), 1.0f);
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 1.0f);

    // Saved at once: a restart finds them.
    sound_settings::SetSoundOn(engine(), false);
    // Only the sound was switched off again, so the two keys must come back different, 0 and 1.
    Restart();
    EXPECT_EQ(engine().store().GetInt("Sound", 7), 0);
    EXPECT_FLOAT_EQ(engine().store().GetFloat("Music", 7), 1.0f);
}

TEST_F(SoundSettingsTest, SwitchedOffTheMixerChannelsAreSilent) {
    if (!DummyDriver()) GTEST_SKIP() << "this SDL has no dummy audio driver";
    eng::AudioSystem& audio = Audio();
    ASSERT_TRUE(OpenOnDummyDriver(audio));
    SoundBase& bank = SoundBase::Ensure(engine());
    // Clips are made on worker threads. Without waiting for them here, the music would not yet be
    // playing at the check below.
    bank.FinishClips();
    engine().CreateObject(MusicPlayer::kObjectName)->Add<MusicPlayer>()->track = MusicPlayer::kMapTheme;
    sound_settings::SetMusicOn(engine(), true);
    sound_settings::SetSoundOn(engine(), true);
    ASSERT_TRUE(audio.IsMusicPlaying());
    bank.PlaySound(bank.aplauds);
    // A volume of -1 makes the mixer report the channel's volume without changing it.
    EXPECT_GT(Mix_Volume(0, -1), 0) << "music channel";
    EXPECT_GT(Mix_Volume(1, -1), 0) << "first effects channel";

    sound_settings::SetSoundOn(engine(), false);
    EXPECT_EQ(Mix_Volume(1, -1), 0) << "an effect already playing falls silent";
    bank.PlaySound(bank.click);
    // Asking for -1 channels returns the present count and changes nothing. The loop covers every
    // effects channel because the click may land on any free one; channel 0 is the music.
    for (int ch = 1; ch < Mix_AllocateChannels(-1); ++ch) EXPECT_EQ(Mix_Volume(ch, -1), 0) << ch;
    EXPECT_GT(Mix_Volume(0, -1), 0) << "the sound switch leaves the music alone";

    sound_settings::SetMusicOn(engine(), false);
    EXPECT_EQ(Mix_Volume(0, -1), 0);
    audio.Close();
}

TEST_F(SoundSettingsTest, StoredValuesAreCheckedBeforeUse) {
    // Numbers other than 0 and 1 read as on, so a damaged value cannot mute the game.
    engine().store().SetInt("Sound", 7);
    EXPECT_EQ(sound_settings::StoredSound(engine()), 1);
    engine().store().SetInt("Sound", -2);
    EXPECT_EQ(sound_settings::StoredSound(engine()), 1);
    engine().store().SetInt("Sound", 0);
    EXPECT_EQ(sound_settings::StoredSound(engine()), 0);

    // NaN compares false with everything, so a check that only rejects values below 0 or above 1
    // would let it through.
    for (float bad :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 5.0f, -1.0f}) {
        engine().store().SetFloat("Music", bad);
        // Made anew for each value, so that a line logged for an earlier one cannot satisfy the
        // check.
        eng::LogCapture capture;
        EXPECT_FLOAT_EQ(sound_settings::StoredMusic(engine()), 1.0f) << bad;
        EXPECT_TRUE(capture.Contains("stored \"Music\" volume")) << bad;
    }
    // Zero is a real choice, not a missing value, and must not be replaced by the default of 1.
    engine().store().SetFloat("Music", 0.0f);
    EXPECT_FLOAT_EQ(sound_settings::StoredMusic(engine()), 0.0f);
}

TEST_F(SoundSettingsTest, ApplyingStoredSwitchesLeavesUnstoredOnesAlone) {
    eng::AudioSystem& audio = Audio();
    sound_settings::ApplyStored(engine());  // a fresh store: nothing yet
    EXPECT_FLOAT_EQ(audio.EffectsVolume(), 1.0f);
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 1.0f);
    engine().store().SetInt("Sound", 0);
    // Writing to the store directly bypasses the setters, so the silence checked below can only
    // come from applying the stored values.
    engine().store().SetFloat("Music", 0.0f);
    sound_settings::ApplyStored(engine());
    EXPECT_FLOAT_EQ(audio.EffectsVolume(), 0.0f);
    EXPECT_FLOAT_EQ(*audio.GetMixerParameter("soundVolume"), -80.0f);
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.0f);
}

TEST_F(SoundSettingsTest, MusicPlayerLoopsWhileEnabledAndOnlyStopsItsOwnTheme) {
    if (!DummyDriver()) GTEST_SKIP() << "this SDL has no dummy audio driver";
    eng::AudioSystem& audio = Audio();
    ASSERT_TRUE(OpenOnDummyDriver(audio));
    // With the clips in, players start and stop inside the calls that add or switch them, so this
    // test runs no frames.
    SoundBase::Ensure(engine()).FinishClips();
    eng::Object* first = engine().CreateObject(MusicPlayer::kObjectName);
    MusicPlayer* map = first->Add<MusicPlayer>();
    map->track = MusicPlayer::kMapTheme;
    EXPECT_TRUE(audio.IsMusicPlaying());
    EXPECT_TRUE(map->Playing());
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 1.0f) << "a store without \"Music\" yet must not mute the music";
    first->SetActive(false);  // the win sequence switches "Music" off
    EXPECT_FALSE(audio.IsMusicPlaying());

    first->SetActive(true);
    // Music has a single channel, so the newer player takes it over and the older one stops
    // counting as playing although it is still active.
    MusicPlayer* game = engine().CreateObject("Music2")->Add<MusicPlayer>();
    EXPECT_TRUE(game->Playing());
    EXPECT_FALSE(map->Playing());
    first->SetActive(false);  // the old player leaving does not stop the new theme
    EXPECT_TRUE(audio.IsMusicPlaying());
    audio.Close();
}

TEST_F(SoundSettingsTest, MusicAskedForWhileTheClipsAreMadeStartsWhenTheyAreIn) {
    if (!DummyDriver()) GTEST_SKIP() << "this SDL has no dummy audio driver";
    eng::AudioSystem& audio = Audio();
    ASSERT_TRUE(OpenOnDummyDriver(audio));
    SoundBase& bank = SoundBase::Ensure(engine());
    // Guards the premise: with the clips already made, the rest would pass without testing the
    // wait.
    ASSERT_FALSE(bank.ClipsReady());
    MusicPlayer* player = engine().CreateObject(MusicPlayer::kObjectName)->Add<MusicPlayer>();
    bank.PlaySound(bank.click);  // not heard yet, and no error for a clip still being made
    EXPECT_FALSE(audio.IsMusicPlaying());
    // Nothing asks for the music again during these frames, so the request made when the player
    // was added has to survive until the clips arrive.
    ASSERT_TRUE(RunUntilClipsReady(*this, bank));
    EXPECT_TRUE(audio.IsMusicPlaying());
    EXPECT_TRUE(player->Playing());
    EXPECT_TRUE(log().Lines(eng::LogLevel::Error).empty());
    audio.Close();
}
