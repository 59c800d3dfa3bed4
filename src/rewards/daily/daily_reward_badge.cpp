/*
 * Sets a badge's visibility from the calendar's answer, asking on enable and then on a timer
 * instead of on each update.
 */
#include "rewards/daily/daily_reward_badge.h"

#include "engine/core/engine.h"
#include "platform/calendar/daily_rewards_calendar.h"

void DailyRewardBadge::OnEnable() {
    Check();
}

void DailyRewardBadge::Update() {
    // Unscaled time keeps the checks going while game time is slowed or stopped.
    sinceCheck_ += engine().clock().UnscaledDeltaTime();
    if (sinceCheck_ >= kCheckPeriod) Check();
}

void DailyRewardBadge::Check() {
    // The check on enable resets the timer too, so a full period follows it.
    sinceCheck_ = 0;
    if (eng::Object* b = badge.Get())
        b->SetActive(plat::DailyRewardsCalendar::CheckIfAnyRewardIsAvailable(engine().store(),
                                                                             engine().clock().Now()));
}
