#pragma once
// The map's reward windows that are not the wheel's or the chest's: the daily-rewards calendar
// (daily_rewards_window.cpp), the rate prompt (rate_window.cpp) and the map's buttons for the calendar and
// the achievements (map_reward_buttons.cpp).

namespace eng {
class Engine;
}

namespace reward_windows {

// The daily-rewards window "DailyRewardMenu" on the menus canvas, with DailyRewardMenu and the pay-out.
void BuildDailyRewards(eng::Engine& engine);
// The rate window "RateWindow" on the menus canvas, with Rate.
void BuildRateWindow(eng::Engine& engine);
// The calendar ("Daily/Open") and achievements ("Achievements/Open") buttons on the map's bar.
void BuildRewardButtons(eng::Engine& engine);
// Adds "daily" and "achievements" to the dump's rewards object (daily_achievements_dump.cpp).
void AddDumpParts();

}  // namespace reward_windows
