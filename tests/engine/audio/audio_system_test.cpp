/*
 * Drives the audio system with no sound hardware: some tests never open a device, while others
 * point SDL_AUDIODRIVER at SDL's dummy or disk driver and then inspect the mixer's channels or the
 * raw output file. The variable has to be set before Open, because SDL reads it when its audio
 * starts. Channel 0 carries the music and the channels from 1 up carry effects, which the checks
 * read straight from SDL_mixer. That mixer state belongs to the whole process, so an AudioSystem
 * must give up the device when it is destroyed or a later test could not open its own.
 */
#include "engine/audio/audio_system.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/log.h"

namespace eng {

namespace {

// Sets an environment variable for the life of the object and restores the old value after.
class EnvGuard {
public:
    EnvGuard(const char* name, const std::string& value) : name_(name) {
        // The old value is copied before setenv runs, because the pointer from getenv may no
        // longer be valid after the change.
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~EnvGuard() {
        // A variable that was unset before is removed again, not left as an empty string, so later
        // tests start from the same environment.
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    // A copy would restore the variable a second time, possibly over a newer value.
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the guard; the tests here pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

// Equal start and end frequencies give a steady tone. Tests that look at playing channels ask for
// 5 seconds so the clip cannot finish before the check.
SoundRecipe Beep(float seconds) {
    return {.wave = Waveform::Square, .startHz = 440, .endHz = 440, .duration = seconds, .volume = 0.8f};
}

// Walks the list of drivers built into SDL, which can be read before SDL is initialised. Tests
// skip when their driver is absent, since Open would then fail for a reason that has nothing to do
// with the code under test.
bool DriverCompiledIn(std::string_view name) {
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i)
        if (name == SDL_GetAudioDriver(i)) return true;
    return false;
}

// The one effects channel that is playing, or -1.
int PlayingEffectChannel() {
    int found = -1;
    // Starts at 1 to leave out the music channel. Passing -1 to Mix_AllocateChannels asks for the
    // channel count without changing it.
    for (int ch = 1; ch < Mix_AllocateChannels(-1); ++ch)
        if (Mix_Playing(ch)) found = found < 0 ? ch : -2;
    return found;
}

// Every call an unopened or failed system must survive without sound and without crashing.
void ExpectSilentButSafe(AudioSystem& audio) {
    EXPECT_TRUE(audio.IsSilent());
    EXPECT_EQ(audio.SampleRate(), kDefaultSampleRate);
    EXPECT_TRUE(audio.RegisterRecipe("beep", Beep(0.1f)));
    EXPECT_TRUE(audio.HasClip("beep"));
    // Samples are made even with no device: 0.1 s at 44100 Hz gives 4410 of them.
    EXPECT_EQ(audio.ClipSamples("beep").size(), static_cast<size_t>(0.1 * kDefaultSampleRate));
    EXPECT_TRUE(audio.RegisterClip("raw", {0, 100, -100, 0}, 8000));
    // The clip is known to exist by now, so these refusals come from the missing device and not
    // from a bad name.
    EXPECT_FALSE(audio.PlayOneShot("beep"));
    EXPECT_FALSE(audio.PlayOneShot("beep", 0.5f));
    EXPECT_FALSE(audio.PlayMusic("beep"));
    EXPECT_FALSE(audio.IsMusicPlaying());
    audio.StopMusic();
    audio.SetMusicVolume(0.3f);
    audio.SetEffectsVolume(0.4f);
    // Settings are stored while silent, though there is no channel to apply them to yet.
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(audio.EffectsVolume(), 0.4f);
    EXPECT_TRUE(audio.SetMixerParameter("soundVolume", -80.0f));
    EXPECT_EQ(audio.GetMixerParameter("soundVolume"), -80.0f);
    // Closing must be harmless on a system that is not open, and again when repeated.
    audio.Close();
    audio.Close();
}

}  // namespace

TEST(AudioSystem, NeverOpenedIsSilentAndSafe) {
    AudioSystem audio;
    LogCapture capture;
    ExpectSilentButSafe(audio);
    // Playing without a device is a normal state, so the refused calls must not fill the log with
    // warnings.
    EXPECT_TRUE(capture.Lines(LogLevel::Warning).empty());
}

TEST(AudioSystem, BogusDriverLeavesItSilentWithOneWarning) {
    // Must come before Open. SDL refuses a driver name it does not know, which gives a dependable
    // failure on every machine.
    EnvGuard driver("SDL_AUDIODRIVER", "no_such_driver");
    AudioSystem audio;
    LogCapture capture;
    EXPECT_FALSE(audio.Open());
    ASSERT_EQ(capture.Lines(LogLevel::Warning).size(), 1u);
    EXPECT_TRUE(capture.Contains("Sound is off", LogLevel::Warning));
    ExpectSilentButSafe(audio);
    // Still one: the calls made after the failed opening add no warnings of their own.
    EXPECT_EQ(capture.Lines(LogLevel::Warning).size(), 1u);
    // Trying again fails the same quiet way.
    EXPECT_FALSE(audio.Open());
    EXPECT_TRUE(audio.IsSilent());
}

// The system is never opened here, so these errors have to be reported even when there is no
// sound.
TEST(AudioSystem, BadCallsGiveErrorsAndChangeNothing) {
    AudioSystem audio;
    LogCapture capture;
    EXPECT_FALSE(audio.RegisterClip("", {1, 2, 3}));
    EXPECT_FALSE(audio.RegisterClip("empty", {}));
    EXPECT_FALSE(audio.HasClip("empty"));
    EXPECT_FALSE(audio.RegisterRecipe("broken", SoundRecipe{.duration = -1}));
    EXPECT_FALSE(audio.HasClip("broken"));
    EXPECT_FALSE(audio.PlayOneShot("missing"));
    EXPECT_TRUE(capture.Contains("Sound clip 'missing' cannot be played"));
    EXPECT_FALSE(audio.PlayMusic("missing_music"));
    EXPECT_TRUE(capture.Contains("Sound clip 'missing_music' cannot be played as music"));
    EXPECT_FALSE(audio.SetMixerParameter("musicVolume", -10));
    EXPECT_FALSE(audio.GetMixerParameter("musicVolume").has_value());
    EXPECT_TRUE(capture.Contains("Mixer parameter 'musicVolume' does not exist"));
    // NaN is refused outright, unlike a number that is merely out of range, and the parameter
    // keeps its starting value of 0 dB.
    EXPECT_FALSE(audio.SetMixerParameter("soundVolume", std::nanf("")));
    EXPECT_EQ(audio.GetMixerParameter("soundVolume"), 0.0f);
    // This setter returns nothing, so the only sign of the refusal is that the volume stays at 1.
    audio.SetMusicVolume(std::nanf(""));
    EXPECT_EQ(audio.MusicVolume(), 1.0f);
}

TEST(AudioSystem, VolumesAndDecibelsAreKeptInRange) {
    AudioSystem audio;
    struct Case {
        float set;
        float volume;
    };
    // Volumes are clamped to 0 through 1: -1 becomes 0 and 7 becomes 1.
    for (Case c : {Case{-1, 0}, Case{0.25f, 0.25f}, Case{7, 1}}) {
        audio.SetMusicVolume(c.set);
        audio.SetEffectsVolume(c.set);
        EXPECT_EQ(audio.MusicVolume(), c.volume);
        EXPECT_EQ(audio.EffectsVolume(), c.volume);
    }
    struct DbCase {
        float set;
        float kept;
    };
    // Decibels are clamped to -80 through 20, so -200 is kept as -80 and 50 as 20. The call still
    // returns true, because clamping counts as success.
    for (DbCase c : {DbCase{1, 1}, DbCase{-6, -6}, DbCase{-200, -80}, DbCase{50, 20}}) {
        EXPECT_TRUE(audio.SetMixerParameter("soundVolume", c.set));
        EXPECT_EQ(audio.GetMixerParameter("soundVolume"), c.kept);
    }
}

TEST(AudioSystem, MixerParameterScalesTheEffectsChannels) {
    EnvGuard driver("SDL_AUDIODRIVER", "dummy");
    if (!DriverCompiledIn("dummy")) GTEST_SKIP() << "this SDL has no dummy audio driver";
    AudioSystem audio;
    ASSERT_TRUE(audio.Open());
    EXPECT_FALSE(audio.IsSilent());
    ASSERT_TRUE(audio.RegisterRecipe("long", Beep(5.0f)));
    ASSERT_TRUE(audio.RegisterRecipe("tune", Beep(5.0f)));

    ASSERT_TRUE(audio.SetMixerParameter("soundVolume", -6));
    ASSERT_TRUE(audio.PlayOneShot("long"));
    int ch = PlayingEffectChannel();
    ASSERT_GT(ch, 0);
    // -6 dB is a gain of about 0.501, and 0.501 x 128 is about 64 on SDL_mixer's scale of 0 to
    // 128.
    EXPECT_NEAR(Mix_Volume(ch, -1), 64, 1);
    audio.SetEffectsVolume(0.5f);
    // The effects volume multiplies the parameter's gain, 0.5 x 0.501 x 128 = 32, and must reach a
    // channel that is already playing.
    EXPECT_NEAR(Mix_Volume(ch, -1), 32, 1);
    audio.SetMixerParameter("soundVolume", -80);
    EXPECT_EQ(Mix_Volume(ch, -1), 0);
    // +1 dB, as the settings store for "on", is heard as full volume.
    audio.SetEffectsVolume(1.0f);
    audio.SetMixerParameter("soundVolume", 1);
    // +1 dB is a gain of about 1.12, which would be 144 on the mixer's scale, so the result has to
    // stop at 128.
    EXPECT_EQ(Mix_Volume(ch, -1), MIX_MAX_VOLUME);

    // Music has its own volume and ignores the effects' parameter.
    audio.SetMixerParameter("soundVolume", -80);
    audio.SetMusicVolume(0.5f);
    ASSERT_TRUE(audio.PlayMusic("tune"));
    EXPECT_TRUE(audio.IsMusicPlaying());
    // 0.5 x 128 = 64 although the effects' parameter still stands at -80 dB.
    EXPECT_NEAR(Mix_Volume(0, -1), 64, 1);
    audio.StopMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());
    audio.Close();
    EXPECT_TRUE(audio.IsSilent());
}

TEST(AudioSystem, OneShotsShareTheEffectsChannelsWithoutTakingTheMusicOne) {
    EnvGuard driver("SDL_AUDIODRIVER", "dummy");
    if (!DriverCompiledIn("dummy")) GTEST_SKIP() << "this SDL has no dummy audio driver";
    AudioSystem audio;
    ASSERT_TRUE(audio.Open());
    ASSERT_TRUE(audio.RegisterRecipe("long", Beep(5.0f)));
    ASSERT_TRUE(audio.PlayMusic("long"));
    // More one-shots than channels: the oldest effects are cut, the music keeps playing.
    for (int i = 0; i < 40; ++i) EXPECT_TRUE(audio.PlayOneShot("long", 0.5f)) << i;
    EXPECT_TRUE(audio.IsMusicPlaying());
    // Mix_Playing(-1) counts the busy channels. The clips last 5 seconds, far longer than the
    // loop, so every channel including the music one must still be in use.
    EXPECT_EQ(Mix_Playing(-1), Mix_AllocateChannels(-1));
}

TEST(AudioSystem, PauseHoldsEveryChannelAndStartsNoNewEffect) {
    EnvGuard driver("SDL_AUDIODRIVER", "dummy");
    if (!DriverCompiledIn("dummy")) GTEST_SKIP() << "this SDL has no dummy audio driver";
    AudioSystem audio;
    ASSERT_TRUE(audio.Open());
    ASSERT_TRUE(audio.RegisterRecipe("long", Beep(5.0f)));
    ASSERT_TRUE(audio.PlayMusic("long"));
    ASSERT_TRUE(audio.PlayOneShot("long"));
    int effect = PlayingEffectChannel();
    ASSERT_GT(effect, 0);
    audio.SetPaused(true);
    EXPECT_TRUE(audio.Paused());
    EXPECT_EQ(Mix_Paused(0), 1) << "music paused";
    EXPECT_EQ(Mix_Paused(effect), 1) << "effect paused";
    EXPECT_FALSE(audio.PlayOneShot("long")) << "no new effect while paused";
    // Music may be changed during a pause, unlike effects: the new tune takes the channel but
    // waits there for the resume.
    ASSERT_TRUE(audio.PlayMusic("long"));
    EXPECT_EQ(Mix_Paused(0), 1) << "new music starts paused";
    audio.SetPaused(false);
    EXPECT_FALSE(audio.Paused());
    EXPECT_EQ(Mix_Paused(0), 0);
    EXPECT_EQ(Mix_Paused(effect), 0);
    EXPECT_TRUE(audio.PlayOneShot("long"));
}

TEST(AudioSystem, OnlyOneSystemHoldsTheDevice) {
    EnvGuard driver("SDL_AUDIODRIVER", "dummy");
    if (!DriverCompiledIn("dummy")) GTEST_SKIP() << "this SDL has no dummy audio driver";
    AudioSystem first, second;
    ASSERT_TRUE(first.Open());
    // Created after the first opening, so the warning it captures can only come from the second
    // system.
    LogCapture capture;
    EXPECT_FALSE(second.Open());
    EXPECT_TRUE(capture.Contains("another audio system", LogLevel::Warning));
    EXPECT_TRUE(second.IsSilent());
    second.Close();  // must not close the first one's device
    EXPECT_FALSE(first.IsSilent());
    ASSERT_TRUE(first.RegisterRecipe("beep", Beep(1.0f)));
    EXPECT_TRUE(first.PlayOneShot("beep"));
    first.Close();
    // The refusal is not permanent: once the holder closes, the same object can open the device.
    EXPECT_TRUE(second.Open());
}

TEST(AudioSystem, ClipsRegisteredWhileSilentPlayAfterOpen) {
    EnvGuard driver("SDL_AUDIODRIVER", "dummy");
    if (!DriverCompiledIn("dummy")) GTEST_SKIP() << "this SDL has no dummy audio driver";
    AudioSystem audio;
    ASSERT_TRUE(audio.RegisterRecipe("beep", Beep(1.0f)));
    // Fails only for want of a device; the samples are kept and Open must hand them to the mixer.
    EXPECT_FALSE(audio.PlayOneShot("beep"));
    ASSERT_TRUE(audio.Open());
    EXPECT_TRUE(audio.PlayOneShot("beep"));
    audio.Close();
    // Closing keeps the samples; a second opening loads them again.
    EXPECT_FALSE(audio.ClipSamples("beep").empty());
    ASSERT_TRUE(audio.Open());
    EXPECT_TRUE(audio.PlayOneShot("beep"));
}

TEST(AudioSystem, OneShotReachesTheDiskDriversOutput) {
    if (!DriverCompiledIn("disk")) GTEST_SKIP() << "this SDL has no disk audio driver";
    // The process id in the file name keeps test runs going on at the same time from sharing an
    // output file.
    auto path =
        std::filesystem::temp_directory_path() / ("pomelia-audio-" + std::to_string(::getpid()) + ".raw");
    EnvGuard driver("SDL_AUDIODRIVER", "disk");
    EnvGuard file("SDL_DISKAUDIOFILE", path.string());
    bool heard = false;
    {
        // The inner block destroys the system, and with it the driver's hold on the file, before
        // the file is removed.
        AudioSystem audio;
        ASSERT_TRUE(audio.Open());
        ASSERT_TRUE(audio.RegisterRecipe("beep", Beep(0.5f)));
        ASSERT_TRUE(audio.PlayOneShot("beep"));
        // The disk driver writes in real time; give it up to three seconds to write the beep.
        for (int wait = 0; wait < 150 && !heard; ++wait) {
            SDL_Delay(20);
            // The file is opened afresh on each pass because the driver is still adding to it.
            std::ifstream in(path, std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // Silence is written as zero bytes, so a single non-zero byte proves that the beep
            // arrived.
            heard = bytes.find_first_not_of('\0') != std::string::npos;
        }
    }
    std::filesystem::remove(path);
    EXPECT_TRUE(heard) << "no sound reached " << path;
}

// The mixer plays a clip from the clip's own samples: what reaches the device is those samples, and a
// clip replaced while it plays is heard with its new samples (a chunk left pointing at the old ones
// would read freed memory, which the sanitizer build reports).
TEST(AudioSystem, ReplacedClipIsHeardWithItsNewSamples) {
    if (!DriverCompiledIn("disk")) GTEST_SKIP() << "this SDL has no disk audio driver";
    auto path = std::filesystem::temp_directory_path() /
                ("pomelia-audio-replaced-" + std::to_string(::getpid()) + ".raw");
    EnvGuard driver("SDL_AUDIODRIVER", "disk");
    EnvGuard file("SDL_DISKAUDIOFILE", path.string());
    // Builds a repeating ramp from -10000 to at most 9999 that climbs by seed per sample.
    // Different seeds give clips whose bytes cannot be mistaken for each other.
    auto pattern = [](int seed, size_t n) {
        std::vector<int16_t> v(n);
        for (size_t i = 0; i < n; ++i)
            v[i] = static_cast<int16_t>((static_cast<int>(i) * seed) % 20000 - 10000);
        return v;
    };
    std::string bytes;
    std::vector<int16_t> second;
    {
        AudioSystem audio;
        ASSERT_TRUE(audio.Open());
        // A fifth of a second: 8820 samples at 44100 Hz.
        const size_t n = static_cast<size_t>(audio.SampleRate() / 5);
        ASSERT_TRUE(audio.RegisterClip("tone", pattern(37, n)));
        ASSERT_TRUE(audio.PlayOneShot("tone"));
        second = pattern(53, n);
        // Replaces the clip while its first playback is still running, which is the case under
        // test.
        ASSERT_TRUE(audio.RegisterClip("tone", second));
        ASSERT_TRUE(audio.PlayOneShot("tone"));
        for (int wait = 0; wait < 150; ++wait) {
            SDL_Delay(20);
            std::ifstream in(path, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            // With 8820 samples this waits for 70560 bytes, twice the size of the two clips
            // together, so the second one has had time to come out whole.
            if (bytes.size() >= 4 * n * sizeof(int16_t)) break;
        }
    }
    std::filesystem::remove(path);
    const std::string heard(reinterpret_cast<const char*>(second.data()), second.size() * sizeof(int16_t));
    // The match is byte for byte and unbroken, so it would fail if the old clip were still mixed
    // in or the volume changed the samples.
    EXPECT_NE(bytes.find(heard), std::string::npos) << "the new samples did not reach " << path;
}

}  // namespace eng
