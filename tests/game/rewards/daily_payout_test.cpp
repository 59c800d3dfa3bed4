// What a daily reward pays, the reward panel, the doubling (twice, never three times), and when the
// window is offered on the map.
#include <gtest/gtest.h>

#include <functional>

#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "game/rewards/daily_fixture.h"
#include "progress/map/map_progress_manager.h"
#include "rewards/bonus/reward_popup_controller.h"
#include "rewards/daily/daily_reward_badge.h"
#include "rewards/daily/daily_reward_menu.h"

namespace daily_test {
namespace {

using Calendar = plat::DailyRewardsCalendar;

// The stored reward value is the amount last paid: 2 after the gems, then 1 after the boost. The
// unknown third unit leaves it at 1, yet the day is recorded as claimed, so the walk through the
// list is not blocked by a unit nobody can pay.
TEST_F(DailyTest, EachUnitPaysItsKindAndAnUnknownUnitPaysNothingButIsStillClaimed) {
    const int gems = InitScript::Gems, aim = InitScript::AimBoost;
    ASSERT_EQ(Claim(), 1);
    EXPECT_EQ(InitScript::Gems, gems + 2);
    EXPECT_EQ(store().GetInt("Gems"), gems + 2);
    EXPECT_EQ(store().GetInt(IntegrationDailyRewards::kRewardKey), 2);
    Later(24);
    ASSERT_EQ(Claim(), 2);
    EXPECT_EQ(InitScript::AimBoost, aim + 1);
    EXPECT_EQ(store().GetInt(IntegrationDailyRewards::kRewardKey), 1);
    Later(24);
    ASSERT_EQ(Claim(), 3);
    EXPECT_EQ(InitScript::Gems, gems + 2);
    EXPECT_EQ(InitScript::AimBoost, aim + 1);
    EXPECT_EQ(store().GetInt(IntegrationDailyRewards::kRewardKey), 1);  // the unknown unit wrote nothing
    EXPECT_EQ(store().GetInt(Calendar::kLastRewardKey), 3);
    EXPECT_TRUE(log().Contains("Mystery 5", eng::LogLevel::Info));
}

TEST_F(DailyTest, ColourBallAndExtraSwitchBoostsArePaidIntoTheirStock) {
    // Replaces the harness list before the first claim, so these two become day one and day two.
    calendar->rewards = {{IntegrationDailyRewards::kColorBallBoost, 2, ""},
                         {IntegrationDailyRewards::kExtraSwitchBallsBoost, 3, ""}};
    const int colour = InitScript::ColorBallBoost, extra = InitScript::ExtraSwitchBallsBoost;
    ASSERT_EQ(Claim(), 1);
    Later(24);
    ASSERT_EQ(Claim(), 2);
    EXPECT_EQ(InitScript::ColorBallBoost, colour + 2);
    EXPECT_EQ(InitScript::ExtraSwitchBallsBoost, extra + 3);
}

TEST_F(DailyTest, RewardPanelNamesTheRewardAndOffersTheDoubleOnlyWithAVideoReady) {
    eng::Object* panel = engine().CreateObject("RewardPanel");
    eng::Object* twice = engine().CreateObject("Double", panel);
    auto* line = engine().CreateObject("Text", panel)->Add<eng::Text>();
    calendar->rewardPanel = panel;
    calendar->doubleButton = twice;
    calendar->rewardText = line;
    bool videoReady = false;
    // The flag is captured by reference, so the test can make a video ready later without setting
    // the callback again.
    calendar->canDouble = [&] { return videoReady; };
    // Hidden beforehand, so that the claim itself has to bring the panel up.
    panel->SetActive(false);

    ASSERT_EQ(Claim(), 1);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(line->text, "You got 2 Coins!");
    EXPECT_FALSE(twice->ActiveSelf());

    // The list counts from 0, so index 1 is day two. An amount of 0 drops the number from the
    // line, leaving only the name of the reward.
    calendar->rewards[1].reward = 0;
    videoReady = true;
    Later(24);
    ASSERT_EQ(Claim(), 2);
    EXPECT_EQ(line->text, "You got Aim Boost!");
    EXPECT_TRUE(twice->ActiveSelf());
}

TEST_F(DailyTest, DoubledClaimPaysTwiceAndNeverThreeTimes) {
    int asked = 0;
    // A video network that reports the watched video twice.
    calendar->earnDouble = [&](std::function<void()> earned) {
        ++asked;
        earned();
        earned();
    };
    const int gems = InitScript::Gems;
    ASSERT_EQ(Claim(), 1);
    // This holds the day that can still be doubled, here day one. It goes to -1 once the double is
    // paid, and that is what stops the second report.
    EXPECT_EQ(Calendar::RewardToDouble, 1);
    calendar->DoublePrize();
    // 2 gems from the claim and 2 from the double. Paying both reports would give 6.
    EXPECT_EQ(InitScript::Gems, gems + 4);
    EXPECT_EQ(Calendar::RewardToDouble, -1);
    // Neither a new press nor a direct confirmation may pay now, and the press must not even ask
    // for another video, so the count of requests stays at 1.
    calendar->DoublePrize();
    calendar->ConfirmDouble();
    EXPECT_EQ(InitScript::Gems, gems + 4);
    EXPECT_EQ(asked, 1);
}

TEST_F(DailyTest, DoublingWithoutAnEarnedVideoPaysNothingAndStaysOffered) {
    std::function<void()> pending;
    // Keeps the callback instead of calling it, so the test decides when, or whether, the video
    // counts as watched.
    calendar->earnDouble = [&](std::function<void()> earned) { pending = std::move(earned); };
    const int gems = InitScript::Gems;
    ASSERT_EQ(Claim(), 1);
    calendar->DoublePrize();  // the video was skipped: its result never comes
    EXPECT_EQ(InitScript::Gems, gems + 2);
    EXPECT_EQ(Calendar::RewardToDouble, 1);
    // The second press hands over a new callback that replaces the unused one. Only this one is
    // run, which brings the gems from +2 to +4.
    calendar->DoublePrize();
    ASSERT_TRUE(pending);
    pending();
    EXPECT_EQ(InitScript::Gems, gems + 4);
}

// The claim still goes through on the calendar, but the pay-out hears of it only while enabled, so
// the gems stay as they were.
TEST_F(DailyTest, PayOutStopsListeningWhileDisabled) {
    pay->SetEnabled(false);
    const int gems = InitScript::Gems;
    ASSERT_EQ(Claim(), 1);
    EXPECT_EQ(InitScript::Gems, gems);
}

TEST_F(DailyTest, WindowIsOfferedOnlyToPlayersPastLevelOneWithARewardWaiting) {
    // The list is static and outlives a test, so it is emptied here and again at the end, where it
    // would otherwise keep an entry for this test's window.
    RewardPopupController::bonusGames.clear();
    eng::Object* holder = engine().CreateObject("DailyRewardsMenu");
    // Switched off before the menu is added, so that the menu first becomes active with its window
    // already set.
    holder->SetActive(false);
    auto* menu = holder->Add<DailyRewardMenu>();
    menu->dailyRewardMainWindow = &calendar->object();
    // A new player never gets the window, even with a reward waiting.
    holder->SetActive(true);
    EXPECT_TRUE(Calendar::CheckIfAnyRewardIsAvailable());
    EXPECT_FALSE(menu->CanOpen());
    EXPECT_TRUE(RewardPopupController::bonusGames.empty());
    // One stored star on level 1 is enough to pass the level condition. The menu sees it at once,
    // but the window joins the list only when the holder is next activated.
    store().SetInt(StoreMapProgressManager::GetLevelKey(1), 1);
    EXPECT_TRUE(menu->CanOpen());
    holder->SetActive(false);
    holder->SetActive(true);  // the next map visit
    ASSERT_EQ(RewardPopupController::bonusGames.size(), 1u);
    EXPECT_EQ(RewardPopupController::bonusGames[0].Get(), &calendar->object());
    ASSERT_EQ(Claim(), 1);
    EXPECT_FALSE(menu->CanOpen());
    // No refresh follows the jump, so the answer has to come from the stored claim and the current
    // time and not from what the calendar last worked out.
    engine().clock().Jump(eng::TimeSpan(24, 0, 0));
    EXPECT_TRUE(menu->CanOpen());
    RewardPopupController::bonusGames.clear();
}

TEST_F(DailyTest, MapButtonBadgeShowsWhileARewardWaits) {
    eng::Object* button = engine().CreateObject("Daily");
    eng::Object* badge = engine().CreateObject("Badge", button);
    button->SetActive(false);
    button->Add<DailyRewardBadge>()->badge = badge;
    button->SetActive(true);
    EXPECT_TRUE(badge->ActiveSelf());
    ASSERT_EQ(Claim(), 1);
    // The badge is given a little over a second to look again, since it does not have to change in
    // the same frame as the claim.
    Advance(1.1);
    EXPECT_FALSE(badge->ActiveSelf());
    engine().clock().Jump(eng::TimeSpan(24, 0, 0));
    Advance(1.1);
    EXPECT_TRUE(badge->ActiveSelf());
}

}  // namespace
}  // namespace daily_test
