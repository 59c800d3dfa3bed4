// The daily reward's doubling through the game's rewarded video: a video watched to the end pays the
// claim a second time on a later frame, once; a skipped one pays nothing and leaves the double usable.
#include <gtest/gtest.h>

#include "game/services/ads/ads_fixture.h"
#include "platform/calendar/daily_rewards_calendar.h"
#include "progress/init_script.h"
#include "rewards/daily/daily_reward_menu.h"
#include "rewards/daily/integration_daily_rewards.h"

namespace {

using Calendar = plat::DailyRewardsCalendar;

class DailyVideoTest : public ads_test::AdsTest {
protected:
    void Build() {
        InitScript::ResetState();
        Calendar::RewardToDouble = -1;
        engine().CreateObject("InitScript")->Add<InitScript>();
        eng::Object* window = engine().CreateObject("DailyRewardMenu");
        window->SetActive(false);
        calendar = window->Add<Calendar>();
        calendar->rewards = {{IntegrationDailyRewards::kCoins, 3, "gem"}};
        eng::Object* holder = engine().CreateObject("DailyRewards");
        holder->SetActive(false);
        holder->Add<IntegrationDailyRewards>()->calendar = calendar;
        auto* menu = holder->Add<DailyRewardMenu>();
        menu->dailyRewardMainWindow = window;
        menu->calendar = calendar;
        holder->SetActive(true);
        window->SetActive(true);
        Frames(1);
    }
    // Presses the double button and lets the advert's result reach the frame loop.
    void PressDouble() {
        const size_t before = MainThreadQueue::Pending();
        calendar->DoublePrize();
        if (QueuedWithin(before + 1)) Frames(2);
    }

    Calendar* calendar = nullptr;
};

TEST_F(DailyVideoTest, WatchedVideoDoublesTheClaimOnceOnALaterFrame) {
    Start(true, plat::AdResult::Finished);
    Build();
    const int gems = InitScript::Gems;
    calendar->ClaimPrize();
    EXPECT_EQ(InitScript::Gems, gems + 3);
    ASSERT_TRUE(calendar->canDouble && calendar->canDouble());
    PressDouble();
    EXPECT_EQ(InitScript::Gems, gems + 6);
    PressDouble();
    EXPECT_EQ(InitScript::Gems, gems + 6);
}

TEST_F(DailyVideoTest, SkippedVideoPaysNothingAndTheDoubleStaysUsable) {
    Start(true, plat::AdResult::Skipped);
    Build();
    const int gems = InitScript::Gems;
    calendar->ClaimPrize();
    PressDouble();
    EXPECT_EQ(InitScript::Gems, gems + 3);
    EXPECT_EQ(Calendar::RewardToDouble, 1);
}

TEST_F(DailyVideoTest, WithoutAVideoReadyTheDoubleIsNotOfferedAndDoesNothing) {
    Start(false);
    Build();
    const int gems = InitScript::Gems;
    calendar->ClaimPrize();
    EXPECT_FALSE(calendar->canDouble());
    calendar->DoublePrize();
    Frames(3);
    EXPECT_EQ(InitScript::Gems, gems + 3);
    EXPECT_EQ(MainThreadQueue::Pending(), 0u);
}

}  // namespace
