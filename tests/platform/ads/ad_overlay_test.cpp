// The advert overlay: countdown, when the close button shows, what closing reports, the audio pause,
// and a screenshot of the house ad.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/audio_system.h"
#include "engine/render/renderer.h"
#include "engine/render/software_backend.h"
#include "platform/ads/ad_network.h"
#include "platform/ads/ad_overlay.h"
#include "support/engine_fixture.h"

namespace plat {
namespace {

// Plays adverts on an engine harness and checks what the overlay reports back. Start hands Play a
// callback that stores its argument in result_, so an empty result_ means that nothing has been
// reported yet. A test then moves time on with the harness, presses Close and compares result_ and
// the audio pause with what it expects. SetUp adds the audio system before it creates the overlay
// and runs one frame before a test starts. The screenshot test stands outside the fixture, because
// it needs a harness with a renderer of its own.
class AdOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        audio_ = h_.engine().AddSubsystem<eng::AudioSystem>();
        overlay_ = CreateAdOverlay(h_.engine());
        h_.Frames(1);
    }
    bool Start(const char* placement) {
        return overlay_->Play(placement, [this](AdResult r) { result_ = r; });
    }
    eng::test::EngineHarness h_;
    eng::AudioSystem* audio_ = nullptr;
    AdOverlay* overlay_ = nullptr;
    std::optional<AdResult> result_;
};

TEST_F(AdOverlayTest, VideoCanBeSkippedAfterFiveSeconds) {
    ASSERT_TRUE(Start(kVideoPlacement));
    EXPECT_FALSE(Start(kVideoPlacement)) << "one advert at a time";
    EXPECT_TRUE(audio_->Paused());
    EXPECT_EQ(overlay_->SecondsLeft(), 15);
    // 4.9 seconds stops just short of the five that a skip needs, and the 0.2 that follow carry
    // the advert to 5.1.
    h_.Advance(4.9);
    EXPECT_FALSE(overlay_->CloseVisible());
    overlay_->Close();
    EXPECT_FALSE(result_.has_value()) << "a hidden close button does nothing";
    h_.Advance(0.2);
    EXPECT_TRUE(overlay_->CloseVisible());
    // 15 - 5.1 leaves 9.9 seconds and the overlay says 10, so the countdown rounds up.
    EXPECT_EQ(overlay_->SecondsLeft(), 10);
    overlay_->Close();
    EXPECT_EQ(result_, AdResult::Skipped);
    EXPECT_FALSE(overlay_->Playing());
    EXPECT_FALSE(audio_->Paused()) << "the game's audio resumes";
}

TEST_F(AdOverlayTest, VideoWatchedToTheEndFinishes) {
    ASSERT_TRUE(Start(kVideoPlacement));
    // The extra tenth keeps the advert from ending a frame short of its full length.
    h_.Advance(AdOverlay::kVideoSeconds + 0.1);
    overlay_->Close();
    EXPECT_EQ(result_, AdResult::Finished);
}

TEST_F(AdOverlayTest, RewardedVideoShowsItsCloseButtonOnlyAtTheEnd) {
    ASSERT_TRUE(Start(kRewardedPlacement));
    h_.Advance(AdOverlay::kRewardedSeconds - 0.5);
    EXPECT_FALSE(overlay_->CloseVisible());
    h_.Advance(0.6);
    ASSERT_TRUE(overlay_->CloseVisible());
    overlay_->Close();
    EXPECT_EQ(result_, AdResult::Finished);
}

TEST_F(AdOverlayTest, CountdownRunsOnRealTimeWhileTheGameIsPaused) {
    h_.engine().clock().SetTimeScale(0);
    ASSERT_TRUE(Start(kVideoPlacement));
    // With the time scale at 0 scaled time stands still, so a countdown that used it would never
    // reach the five seconds.
    h_.Frames(6 * 60);
    EXPECT_TRUE(overlay_->CloseVisible());
}

TEST_F(AdOverlayTest, AGamePauseOfTheAudioIsLeftAlone) {
    // The pause is in place before the advert starts, so the overlay must not lift it at the end:
    // it may only undo a pause it made itself.
    audio_->SetPaused(true);
    ASSERT_TRUE(Start(kVideoPlacement));
    h_.Advance(AdOverlay::kVideoSeconds + 0.1);
    overlay_->Close();
    EXPECT_TRUE(audio_->Paused());
}

TEST_F(AdOverlayTest, DestroyedOverlayReportsFailure) {
    ASSERT_TRUE(Start(kRewardedPlacement));
    // Nobody presses Close here. The callback must still come, or the caller would wait for a
    // result for good, and the audio must not stay paused.
    h_.engine().Destroy(&overlay_->object());
    h_.Frames(1);
    EXPECT_EQ(result_, AdResult::Failed);
    EXPECT_FALSE(audio_->Paused());
}

TEST_F(AdOverlayTest, NetworkPlaysThroughTheOverlay) {
    AdNetworkOptions o;
    o.loadDelay = 0;
    // A clock fixed at 0 together with no load delay makes the adverts ready after the single
    // Update below.
    o.realNow = [] { return 0.0; };
    AdNetwork ads(o);
    ads.Initialize("4871203", false);
    ads.Update();
    // The player keeps a Ref and tests it before each Play, so that a request made after the
    // overlay is gone answers false.
    eng::Ref<AdOverlay> overlay(overlay_);
    ads.SetPlayer([overlay](const std::string& p, std::function<void(AdResult)> ended) {
        return overlay && overlay->Play(p, std::move(ended));
    });
    // The value is atomic because the result may arrive on another thread; -1 stands for no result
    // yet and the loop below waits for it to change.
    std::atomic<int> got{-1};
    ads.Show(kVideoPlacement, [&](AdResult r) { got = static_cast<int>(r); });
    EXPECT_TRUE(ads.Showing());
    EXPECT_FALSE(ads.IsReady(kRewardedPlacement)) << "nothing else is ready while an advert is up";
    h_.Advance(6);
    overlay_->Close();
    while (got < 0) std::this_thread::yield();
    EXPECT_EQ(got, static_cast<int>(AdResult::Skipped));
    EXPECT_FALSE(ads.Showing());
}

TEST(AdOverlayShot, HouseAdDrawsWithItsArt) {
    eng::test::EngineHarness h;
    auto backend = eng::SoftwareBackend::Create(540, 960);
    ASSERT_NE(backend, nullptr);
    // Ownership of the backend moves to the renderer on the next line, so the plain pointer is
    // what remains for reading pixels afterwards.
    auto* shot = backend.get();
    h.engine().AddSubsystem<eng::Renderer>(std::move(backend));
    AdOverlay* overlay = CreateAdOverlay(h.engine());
    h.Frames(1);
    ASSERT_TRUE(overlay->Play(kVideoPlacement, [](AdResult) {}));
    // 5.5 seconds is past the skip time, so the picture includes the close button.
    h.Advance(5.5);
    EXPECT_FALSE(h.log().Contains("Art \"")) << "every art of the advert exists";
    auto corner = shot->ReadPixel(4, 4);
    EXPECT_GT(corner.b, corner.g) << "the purple backdrop covers the screen";
    EXPECT_TRUE(
        shot->SavePng((std::filesystem::path(POMELIA_PLATFORM_SHOT_DIR) / "ad_overlay.png").string()));
}

}  // namespace
}  // namespace plat
