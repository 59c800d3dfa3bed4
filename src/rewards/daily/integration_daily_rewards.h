#pragma once
// IntegrationDailyRewards: pays a claimed daily reward into the player's inventory. While enabled it
// listens to the calendar's claim and double events, so a doubled reward is paid a second time through
// the same pay-out. Main thread only.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace plat {
class DailyRewardsCalendar;
struct Reward;
}  // namespace plat

class IntegrationDailyRewards : public eng::Component {
public:
    // The stored amount of the last reward paid (written on every pay-out; the game never reads it).
    static constexpr const char* kRewardKey = "Reward";
    // The reward units the pay-out knows.
    static constexpr const char* kCoins = "Coins";
    static constexpr const char* kAimBoost = "Aim Boost";
    static constexpr const char* kColorBallBoost = "Color Ball Boost";
    static constexpr const char* kExtraSwitchBallsBoost = "Extra Switch Balls Boost";

    eng::Ref<plat::DailyRewardsCalendar> calendar;

    // Pays the reward of `day`: gems for "Coins", boosts for the three boost units, nothing for any other
    // unit. Writes the unit and amount to the log either way.
    void OnClaimPrizeDailyRewards(int day);
    // Pays `reward` (the pay-out table alone).
    void Pay(const plat::Reward& reward);

    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Ref<plat::DailyRewardsCalendar> subscribed_;
};
