// The dump's "rewards.daily" (the day claimed last and when) and "rewards.achievements" (the titles
// earned, in the table's order), read from the store.

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "platform/calendar/daily_rewards_calendar.h"
#include "rewards/achievements/achievement_table.h"
#include "scenes/reward_windows.h"
#include "scenes/rewards_dump.h"

namespace reward_windows {
namespace {

void DailyPart(eng::Engine& engine, nlohmann::json& rewards) {
    const eng::Store& store = engine.store();
    using Calendar = plat::DailyRewardsCalendar;
    rewards["daily"] = {{"day", store.GetInt(Calendar::kLastRewardKey, 0)},
                        {"lastClaim", store.GetString(Calendar::kLastRewardTimeKey, "")}};
}

void AchievementsPart(eng::Engine& engine, nlohmann::json& rewards) {
    nlohmann::json earned = nlohmann::json::array();
    for (const AchievementRow& row : AchievementTable())
        if (engine.store().GetInt(row.title, 0) == 1) earned.push_back(row.title);
    rewards["achievements"] = earned;
}

}  // namespace

void AddDumpParts() {
    pomelia::rewards_dump::AddPart(DailyPart);
    pomelia::rewards_dump::AddPart(AchievementsPart);
}

}  // namespace reward_windows
