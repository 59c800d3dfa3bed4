// The menus' watch-video buttons on the whole scene "game": the continue offer and the life shop pay their
// reward on a later frame for a video watched to the end; a skipped or failed one pays nothing and leaves
// the menu open.

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <thread>

#include "board/level_data.h"
#include "core/level_editor_base.h"
#include "game/progress/menus_fixture.h"
#include "game/services/ads/ads_fixture.h"
#include "platform/platform_services.h"
#include "play/session_hooks.h"
#include "progress/init_script.h"
#include "progress/menus/rewarded_video_link.h"
#include "services/ads/admob.h"
#include "services/ads/advertising_game_event_handler.h"
#include "services/ads/main_thread_queue.h"
#include "services/ads/rewarded_payouts.h"

namespace {

struct VideoCase {
    const char* name;
    plat::AdResult result;
    bool pays;
    friend void PrintTo(const VideoCase& c, std::ostream* os) { *os << c.name; }
};

// The videos' results come from the ad network's worker thread: every frame gives that thread a real
// millisecond, so that headless frames, which take microseconds, cannot run out before it answers.
class RealTimePacer : public eng::Component {
public:
    void Update() override { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }
};

class MenuVideoTest : public MenusTest {
protected:
    void TearDown() override {
        session_hooks::checkAdsEvents = nullptr;
        rewarded_video_link::isReady = nullptr;
        rewarded_video_link::offer = nullptr;
        MenusTest::TearDown();
    }
    void StartAds(bool ready, plat::AdResult result) {
        ads_test::InstallScriptedAds(engine(), ready, result);
        eng::Object* pacer = engine().CreateObject("RealTimePacer");
        pacer->Add<RealTimePacer>();
        engine().KeepAcrossLoads(pacer);
    }
    // The Active flag of the reward popup's icon `name`.
    bool RewardIconShown(const char* name) {
        eng::Object* popup = Menu("RewardPopup");
        eng::Object* icon = popup ? popup->Find(std::string("Image/Icons/") + name) : nullptr;
        return icon && icon->ActiveSelf();
    }
};

class ContinueVideoTest : public MenuVideoTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(ContinueVideoTest, WatchVideoOnTheContinueOfferPaysOnlyAFinishedVideo) {
    const VideoCase& c = GetParam();
    StartAds(true, c.result);
    LoadAndPlay(fixture_level::kPets);
    ToContinueOffer();
    ASSERT_TRUE(MenuShown("PreFailedBanner"));

    ASSERT_TRUE(Press("PreFailedBanner", "ShowAds")) << "the video button shows while a video is ready";
    ASSERT_TRUE(RunUntil([] { return Status() != GameState::PreFailed; }, 1.0) == c.pays);
    if (c.pays) {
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

class LifeShopVideoTest : public MenuVideoTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(LifeShopVideoTest, WatchVideoInTheLifeShopRefillsLivesOnlyForAFinishedVideo) {
    const VideoCase& c = GetParam();
    StartAds(true, c.result);
    LoadAndPlay(fixture_level::kPets);
    InitScript::SpendLife(2);
    const int before = InitScript::Lifes;
    Menus()->ShowLifeShop();
    Advance(0.4);

    ASSERT_TRUE(Press("MenuLifeShop", "ShowAds")) << "the video button shows while a video is ready";
    Advance(1.0);
    if (c.pays) {
        EXPECT_EQ(InitScript::Lifes, InitScript::CapOfLife);
        EXPECT_FALSE(MenuShown("MenuLifeShop")) << "the shop closes as by its close button";
        EXPECT_TRUE(MenuShown("RewardPopup"));
        EXPECT_TRUE(RewardIconShown("Lifes"));
        EXPECT_FALSE(RewardIconShown("Gems"));
    } else {
        EXPECT_EQ(InitScript::Lifes, before);
        EXPECT_TRUE(MenuShown("MenuLifeShop")) << "the shop stays open";
        EXPECT_FALSE(MenuShown("RewardPopup"));
    }
}

const auto kResults = ::testing::Values(VideoCase{"Finished", plat::AdResult::Finished, true},
                                        VideoCase{"Skipped", plat::AdResult::Skipped, false},
                                        VideoCase{"Failed", plat::AdResult::Failed, false});
const auto kName = [](const auto& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(Video, ContinueVideoTest, kResults, kName);
INSTANTIATE_TEST_SUITE_P(Video, LifeShopVideoTest, kResults, kName);

TEST_F(MenuVideoTest, NoVideoReadyHidesBothWatchVideoButtons) {
    StartAds(false, plat::AdResult::Finished);
    LoadAndPlay(fixture_level::kPets);
    InitScript::SpendLife(1);
    Menus()->ShowLifeShop();
    Advance(0.4);
    EXPECT_EQ(Menu("MenuLifeShop")->Get<AnimationManager>()->OperationButton("ShowAds"), nullptr);
    Menu("MenuLifeShop")->SetActive(false);
    ToContinueOffer();
    EXPECT_EQ(Menu("PreFailedBanner")->Get<AnimationManager>()->OperationButton("ShowAds"), nullptr);
    EXPECT_EQ(Admob::ShownCount(), 0);
}

// A finished video whose result comes after the player declined the continue offer must not hand out
// moves to a level that is already over.
TEST_F(MenuVideoTest, ExtraMovesArrivingAfterTheOfferWasDeclinedAreNotPaid) {
    StartAds(true, plat::AdResult::Finished);
    LoadAndPlay(fixture_level::kPets);
    ToContinueOffer();
    ASSERT_TRUE(Press("PreFailedBanner", "CloseMenu"));
    ASSERT_EQ(Status(), GameState::GameOver);
    EXPECT_FALSE(rewarded_payouts::ContinuePlay()) << "the offer is closing";
    Advance(1.0);
    EXPECT_FALSE(rewarded_payouts::ContinuePlay()) << "the offer is gone";
    EXPECT_EQ(LevelData::LimitAmount(), 0);
    EXPECT_EQ(Status(), GameState::GameOver);
}

}  // namespace
