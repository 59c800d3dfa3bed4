#pragma once
// The daily-rewards harness: the inventory test engine (manual clock from 2026-06-15 12:00 local) with
// a calendar of three rewards (2 gems, 1 aim boost, and a unit the pay-out does not know) and the
// pay-out listening to it.

#include <vector>

#include "engine/datetime/timespan.h"
#include "game/progress/inventory_fixture.h"
#include "platform/calendar/daily_rewards_calendar.h"
#include "rewards/daily/integration_daily_rewards.h"

namespace daily_test {

inline const std::vector<plat::Reward> kWeek = {
    {IntegrationDailyRewards::kCoins, 2, "gem"},
    {IntegrationDailyRewards::kAimBoost, 1, "boost_aim"},
    {"Mystery", 5, "star"},
};

class DailyTest : public progress_test::InventoryTest {
protected:
    void SetUp() override {
        InventoryTest::SetUp();
        plat::DailyRewardsCalendar::RewardToDouble = -1;
        MakeInventory();
        eng::Object* o = engine().CreateObject("DailyRewardMenu");
        o->SetActive(false);
        calendar = o->Add<plat::DailyRewardsCalendar>();
        calendar->rewards = kWeek;
        pay = engine().CreateObject("DailyRewards")->Add<IntegrationDailyRewards>();
        pay->SetEnabled(false);
        pay->calendar = calendar;
        pay->SetEnabled(true);
        o->SetActive(true);
    }

    // Moves the device clock by `hours` and `minutes`, then lets the calendar look again.
    void Later(int hours, int minutes = 0, int seconds = 0) {
        engine().clock().Jump(eng::TimeSpan(hours, minutes, seconds));
        calendar->Refresh();
    }
    // Claims the day on offer now.
    int Claim() {
        calendar->Refresh();
        const int day = calendar->availableReward;
        calendar->ClaimPrize();
        return day;
    }

    plat::DailyRewardsCalendar* calendar = nullptr;
    IntegrationDailyRewards* pay = nullptr;
};

}  // namespace daily_test
