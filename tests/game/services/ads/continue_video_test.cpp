// The continue offer's watch-video button: a video watched to the end gives the extra moves on a later
// frame; a skipped one pays nothing and leaves the offer open.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <thread>

#include "board/level_data.h"
#include "core/level_editor_base.h"
#include "game/progress/menus_fixture.h"
#include "platform/platform_services.h"
#include "play/session_hooks.h"
#include "progress/menus/rewarded_video_link.h"
#include "services/ads/advertising_game_event_handler.h"
#include "services/remote/game_remote_settings.h"

namespace {

struct VideoCase {
    const char* name;
    plat::AdResult result;
    bool continues;
    friend void PrintTo(const VideoCase& c, std::ostream* os) { *os << c.name; }
};

class ContinueVideoTest : public MenusTest, public ::testing::WithParamInterface<VideoCase> {
protected:
    void TearDown() override {
        session_hooks::checkAdsEvents = nullptr;
        rewarded_video_link::isReady = nullptr;
        rewarded_video_link::show = nullptr;
        MenusTest::TearDown();
    }
    // The video's result comes from the ad network's worker thread: every frame also gives that thread a
    // real millisecond, so that headless frames, which take microseconds, cannot run out before it answers.
    bool RunUntilPaced(const std::function<bool()>& cond, double seconds) {
        return RunUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return cond();
            },
            seconds);
    }
};

TEST_P(ContinueVideoTest, WatchVideoOnTheContinueOfferPaysOnlyAFinishedVideo) {
    const VideoCase& c = GetParam();
    plat::PlatformConfig config;
    config.adsReady = true;
    config.adResult = c.result;
    plat::PlatformServicesOptions o;
    o.waitForNetwork = true;
    o.desktopNotifications = false;
    plat::InstallPlatformServices(engine(), config, o);
    AdvertisingGameEventHandler::Install(engine());
    LoadAndPlay(fixture_level::kPets);
    ToContinueOffer();
    ASSERT_TRUE(MenuShown("PreFailedBanner"));

    ASSERT_TRUE(Press("PreFailedBanner", "ShowAds")) << "the video button shows while a video is ready";
    ASSERT_TRUE(RunUntilPaced([] { return Status() != GameState::PreFailed; }, 1.0) == c.continues);
    if (c.continues) {
        EXPECT_EQ(LevelData::LimitAmount(), LevelEditorBase::THIS->ExtraFailedMoves);
        Advance(1.1);
        EXPECT_EQ(Status(), GameState::Playing) << "play resumes";
        EXPECT_FALSE(MenuShown("PreFailedBanner"));
    } else {
        EXPECT_EQ(LevelData::LimitAmount(), 0);
        EXPECT_EQ(Status(), GameState::PreFailed);
        EXPECT_TRUE(MenuShown("PreFailedBanner")) << "the offer stays open";
    }
}

INSTANTIATE_TEST_SUITE_P(Video, ContinueVideoTest,
                         ::testing::Values(VideoCase{"Finished", plat::AdResult::Finished, true},
                                           VideoCase{"Skipped", plat::AdResult::Skipped, false},
                                           VideoCase{"Failed", plat::AdResult::Failed, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
