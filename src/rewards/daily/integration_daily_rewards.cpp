/*
 * Turns a claimed calendar day into gems or boosts. The handler looks up the day's reward and
 * passes it to Pay, which picks the inventory call by the unit's text and then stores the amount.
 */
#include "rewards/daily/integration_daily_rewards.h"

#include <string_view>

#include "core/session_enums.h"
#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "platform/calendar/daily_rewards_calendar.h"
#include "progress/init_script.h"

void IntegrationDailyRewards::OnEnable() {
    plat::DailyRewardsCalendar* c = calendar.Get();
    if (!c) return;
    c->onClaimPrize.Add(this, &IntegrationDailyRewards::OnClaimPrizeDailyRewards);
    // Both events share one handler: a day worth 10 coins pays 10 on the claim and 10 more on the
    // double, 20 in all.
    c->onDoublePrize.Add(this, &IntegrationDailyRewards::OnClaimPrizeDailyRewards);
    // Remembered apart from the public `calendar` field, so OnDisable removes the handlers from
    // the object they were added to even if the field has changed since.
    subscribed_ = c;
}

void IntegrationDailyRewards::OnDisable() {
    if (plat::DailyRewardsCalendar* c = subscribed_.Get()) {
        c->onClaimPrize.Remove(this, &IntegrationDailyRewards::OnClaimPrizeDailyRewards);
        c->onDoublePrize.Remove(this, &IntegrationDailyRewards::OnClaimPrizeDailyRewards);
    }
    subscribed_.Reset();
}

void IntegrationDailyRewards::OnClaimPrizeDailyRewards(int day) {
    const plat::DailyRewardsCalendar* c = calendar.Get();
    if (!c) return;
    Pay(c->GetReward(day));
}

void IntegrationDailyRewards::Pay(const plat::Reward& reward) {
    // The view makes the comparisons below go by text, not by pointer. The match is exact, so
    // "coins" would pay nothing.
    const std::string_view unit = reward.unit;
    bool paid = true;
    if (unit == kCoins)
        InitScript::AddGems(reward.reward);
    else if (unit == kAimBoost)
        InitScript::AddDailyRewardBoost(BoostType::AimBoost, reward.reward);
    else if (unit == kColorBallBoost)
        InitScript::AddDailyRewardBoost(BoostType::ColorBallBoost, reward.reward);
    else if (unit == kExtraSwitchBallsBoost)
        InitScript::AddDailyRewardBoost(BoostType::ExtraSwitchBallsBoost, reward.reward);
    else
        paid = false;
    // The stored value is the last amount, not a total: after 10 and then 5 it is 5. An unknown
    // unit leaves it alone.
    if (paid) {
        engine().store().SetInt(kRewardKey, reward.reward);
        engine().store().Save();
    }
    eng::Log::Info("{} {}", reward.unit, reward.reward);
}
