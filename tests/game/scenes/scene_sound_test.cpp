// The sound of the whole game engine: one sound bank from start-up on, the map theme on the map, the
// game theme in a level, on a real (dummy-driver) mixer.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "game/headless_game_options.h"
#include "progress/init_script.h"
#include "scenes/game_app.h"
#include "sound/music_player.h"
#include "sound/sound_base.h"
#include "support/engine_fixture.h"

namespace {

// Runs a complete game engine without a window and checks which music plays after each scene load.
// The fixture builds the engine with audio switched on and SDL's dummy driver, then steps it in
// frames of a sixtieth of a second. Clips become ready outside the frame loop, so the test first
// waits in real time, then reads the track from the music player and the playing state from both
// the player and the mixer. The sound bank's address, taken before the first load, is compared
// again at the end.
constexpr double kFrame = 1.0 / 60.0;

class SceneSoundTest : public ::testing::Test {
protected:
    // The driver variable has to be set before CreateGameEngine, because SDL reads it when audio
    // is opened. The headless options are adjusted before creation for the same reason.
    void SetUp() override {
        InitScript::ResetState();
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        pomelia::AppOptions o = test::HeadlessGameOptions(dir_.Path());
        o.audio = true;
        engine_ = pomelia::CreateGameEngine(o);
        audio_ = engine_->Get<eng::AudioSystem>();
    }

    // Frames with real time between them, so that the bank's workers can finish.
    bool FramesUntilClipsReady() {
        // The 30 second limit is real time, so a bank that never gets ready ends in a failed
        // assertion rather than a hang. The bank is tested for null on each pass and again for the
        // result.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (SoundBase::Instance && !SoundBase::Instance->ClipsReady() &&
               std::chrono::steady_clock::now() < giveUp) {
            engine_->Frame(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return SoundBase::Instance && SoundBase::Instance->ClipsReady();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->Frame(kFrame);
    }
    // Looked up afresh for each check, so no player pointer is carried across LoadScene. Null
    // means that either the object or its component is absent.
    MusicPlayer* Music() {
        eng::Object* o = engine_->Find(MusicPlayer::kObjectName);
        return o ? o->Get<MusicPlayer>() : nullptr;
    }

    // Declared before the engine and so destroyed after it: the directory outlives the engine that
    // was given its path.
    eng::test::TempDir dir_;
    std::unique_ptr<eng::Engine> engine_;
    eng::AudioSystem* audio_ = nullptr;
};

}  // namespace

TEST_F(SceneSoundTest, MapAndLevelEachLoopTheirThemeThroughOneBank) {
    if (audio_->IsSilent()) GTEST_SKIP() << "no dummy audio driver in this SDL";
    SoundBase* bank = SoundBase::Instance.Get();
    ASSERT_NE(bank, nullptr) << "the bank exists from start-up on";

    ASSERT_TRUE(engine_->LoadScene("map"));
    Frames(2);
    ASSERT_TRUE(FramesUntilClipsReady());
    ASSERT_NE(Music(), nullptr);
    EXPECT_EQ(Music()->track, MusicPlayer::kMapTheme);
    EXPECT_TRUE(Music()->Playing());
    EXPECT_TRUE(audio_->IsMusicPlaying());

    engine_->store().SetInt("OpenLevel", 1);
    ASSERT_TRUE(engine_->LoadScene("game"));
    Frames(2);
    ASSERT_NE(Music(), nullptr);
    EXPECT_EQ(Music()->track, MusicPlayer::kGameTheme);
    EXPECT_TRUE(Music()->Playing());
    EXPECT_TRUE(audio_->IsMusicPlaying());
    EXPECT_EQ(SoundBase::Instance.Get(), bank) << "one bank for the whole run";
    engine_.reset();
}
