// The store's rewarded button, the older RewardedVideo component and the no-video panel, on an engine
// with the scripted ad network.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/services/ads/ads_fixture.h"
#include "progress/init_script.h"
#include "services/ads/ad_rewarded_video_button.h"
#include "services/ads/rewarded_ads_statement.h"
#include "services/ads/rewarded_video.h"

namespace ads_test {
namespace {

// Follows a rewarded video from the button press to its pay-out. The network's thread only queues
// an action, and a later frame runs it, so the tests press, wait with QueuedWithin until the
// action is there, and then step frames. No frame may run between the press and that wait, as it
// could empty the queue first. The fixture records the values raised by the button's event and
// keeps the no-video panel hidden at the start, so either outcome can be read afterwards. The
// remaining tests cover the RewardedVideo component, its menu rewards and the sliding panel.
class RewardedButtonTest : public AdsTest {
protected:
    // Creates new objects on each call and points statement_ at the newest panel, so a test calls
    // it once, after Start. The listener captures the fixture, whose raised_ list keeps one entry
    // for each time the event fires.
    AdRewardedVideoButton& Button() {
        eng::Object* o = engine().CreateObject("FreeGems");
        auto* button = o->Add<AdRewardedVideoButton>();
        statement_ = engine().CreateObject("Statement");
        statement_->SetActive(false);
        button->rewardAdsStatement = statement_;
        button->videoWatchedEvent.Add([this](int32_t v) { raised_.push_back(v); });
        return *button;
    }
    eng::Object* statement_ = nullptr;
    std::vector<int32_t> raised_;
};

TEST_F(RewardedButtonTest, FinishedVideoRaisesTheEventOnceWithOneOnALaterFrame) {
    Start(true, plat::AdResult::Finished);
    AdRewardedVideoButton& button = Button();
    button.ShowRewardedVideo();
    ASSERT_TRUE(QueuedWithin(1));
    // The action is already queued, but no frame has run since the press, so the list must still
    // be empty.
    EXPECT_TRUE(raised_.empty()) << "nothing is paid on the network's thread";
    Frames(3);
    EXPECT_EQ(raised_, std::vector<int32_t>({1}));
    EXPECT_FALSE(statement_->ActiveSelf());
    EXPECT_EQ(Admob::LastPlacement(), "rewardedVideo");
}

struct UnpaidCase {
    const char* name;
    plat::AdResult result;
    friend void PrintTo(const UnpaidCase& c, std::ostream* os) { *os << c.name; }
};

class UnpaidButtonTest : public RewardedButtonTest, public ::testing::WithParamInterface<UnpaidCase> {};

TEST_P(UnpaidButtonTest, VideoNotWatchedToTheEndRaisesNothing) {
    Start(true, GetParam().result);
    AdRewardedVideoButton& button = Button();
    button.ShowRewardedVideo();
    // An unfinished video queues an action too. Waiting for it makes sure that the empty list
    // below reflects an answer that came, not one still on its way.
    ASSERT_TRUE(QueuedWithin(1));
    Frames(3);
    EXPECT_TRUE(raised_.empty());
    EXPECT_FALSE(statement_->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Button, UnpaidButtonTest,
                         ::testing::Values(UnpaidCase{"Skipped", plat::AdResult::Skipped},
                                           UnpaidCase{"Failed", plat::AdResult::Failed}),
                         [](const auto& info) { return std::string(info.param.name); });

// With nothing ready the press opens the panel instead of asking the network, so there is no
// queued action to wait for.
TEST_F(RewardedButtonTest, NoVideoReadyShowsTheStatementAndAsksForNoVideo) {
    Start(/*ready=*/false);
    AdRewardedVideoButton& button = Button();
    button.ShowRewardedVideo();
    Frames(3);
    EXPECT_TRUE(statement_->ActiveSelf());
    EXPECT_TRUE(raised_.empty());
    EXPECT_EQ(Admob::ShownCount(), 0);
}

TEST_F(RewardedButtonTest, ButtonDestroyedBeforeThePayOutRunsPaysNothing) {
    Start(true, plat::AdResult::Finished);
    AdRewardedVideoButton& button = Button();
    MainThreadQueue::Enqueue([] {});  // takes the next frame, at whose end the button goes
    button.ShowRewardedVideo();
    // Two actions are the empty one and the pay-out behind it. The first frame takes the empty one
    // and then removes the button, so the pay-out comes up in a later frame and must notice that
    // its button is gone.
    ASSERT_TRUE(QueuedWithin(2));
    engine().Destroy(&button.object());
    Frames(3);
    EXPECT_TRUE(raised_.empty());
}

TEST_F(RewardedButtonTest, GemsInShopAddsTheGemsAndOpensTheResultWindow) {
    Start();
    engine().CreateObject("Inventory")->Add<InitScript>();
    Frames(1);
    InitScript::SetGems(10);
    AdRewardedVideoButton& button = Button();
    std::vector<PurchasedItems> shown;
    button.showPurchaseResult = [&](const PurchasedItems& items) { shown.push_back(items); };
    // Connects the event to the shop pay-out, so CheckRewardedAds can run the whole chain without
    // a video: 10 gems plus 25 make 35, and the result window gets one item of 25 gems.
    button.videoWatchedEvent.Add([&button](int32_t) { button.GetGemsInShop(25); });
    button.CheckRewardedAds();
    EXPECT_EQ(InitScript::Gems, 35);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], PurchasedItems({ShopItem(ShopItemIDs::gems, 25)}));

    // A negative amount must neither lower the balance nor open a second result window, so both 35
    // and the count of 1 stand.
    button.GetGemsInShop(-5);
    EXPECT_EQ(InitScript::Gems, 35) << "an amount out of range pays nothing";
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(AdsTest, RewardedVideoShowsItsOwnAdvertWithoutReachingTheStoredPayOut) {
    Start(true, plat::AdResult::Finished);
    bool paid = false;
    // A probe: if the component's video went through Admob's stored action, this would queue a
    // pay-out and set the flag within the frames below.
    Admob::SetOnRewardedVideoAction([&](bool) { MainThreadQueue::Enqueue([&] { paid = true; }); });
    auto* video = engine().CreateObject("Video")->Add<RewardedVideo>();
    Frames(1);
    ASSERT_TRUE(video->GetRewardedAdsReady());
    EXPECT_EQ(video->rewardedVideoZone, "rewardedVideo");
    video->ShowRewardedAds();
    Frames(5);
    EXPECT_EQ(Admob::ShownCount(), 1);
    EXPECT_FALSE(paid);
    EXPECT_EQ(MainThreadQueue::Pending(), 0u);
}

// The parameter is both the network's readiness and the expected active flag of the object after
// its first frame.
class RewardedVideoObjectTest : public AdsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RewardedVideoObjectTest, ShowsItselfOnlyWhileAVideoIsReady) {
    Start(GetParam());
    eng::Object* o = engine().CreateObject("Video");
    o->Add<RewardedVideo>();
    Frames(1);
    EXPECT_EQ(o->ActiveSelf(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Readiness, RewardedVideoObjectTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Ready" : "NotReady"); });

// Needs no engine, as the reward is looked up from the menu's name alone. A menu without a reward
// returns false, so callers must check the result before using `type`.
TEST(RewardedVideoMenus, EachMenuButtonPaysItsOwnReward) {
    RewardedAdsType type{};
    ASSERT_TRUE(RewardedVideo::RewardOfMenu("PreFailedBanner", type));
    EXPECT_EQ(type, RewardedAdsType::GetGoOn);
    ASSERT_TRUE(RewardedVideo::RewardOfMenu("MenuLifeShop", type));
    EXPECT_EQ(type, RewardedAdsType::GetLifes);
    EXPECT_FALSE(RewardedVideo::RewardOfMenu("MenuPause", type));
}

TEST_F(AdsTest, StatementSlidesToTheOriginAndJumpsBackWhenHidden) {
    Start();
    eng::Object* panel = engine().CreateObject("Statement");
    // Hidden before it is placed and given its component, so that the first showing already starts
    // from (0, 600).
    panel->SetActive(false);
    panel->SetLocalPosition({0, 600});
    auto* statement = panel->Add<RewardedAdsStatement>();
    panel->SetActive(true);
    Advance(0.5);
    EXPECT_NE(panel->LocalPosition().y, 600.0f) << "on its way";
    // Together with the 0.5 seconds above this makes 1.1, by which time the slide has ended. The
    // tolerance allows for rounding in the interpolated position.
    Advance(0.6);
    EXPECT_NEAR(panel->LocalPosition().x, 0.0f, 1e-3);
    EXPECT_NEAR(panel->LocalPosition().y, 0.0f, 1e-3);
    // `pos` keeps the starting place and not the current one; hiding the panel puts it back there,
    // ready for the next slide.
    EXPECT_EQ(statement->pos.y, 600.0f);
    panel->SetActive(false);
    EXPECT_EQ(panel->LocalPosition().y, 600.0f);
    panel->SetActive(true);
    EXPECT_EQ(statement->pos.y, 600.0f) << "the next showing slides from the same place";
}

}  // namespace
}  // namespace ads_test
