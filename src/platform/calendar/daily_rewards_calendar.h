#pragma once
// DailyRewardsCalendar: the daily-rewards calendar. It keeps which day of its reward list can be claimed
// (one claim per 24 hours; consecutive days walk the list, a missed day or the end of the list starts it
// over from day 1), records claims in the store, raises the claim and double events for the game to pay,
// and drives its window: the day tiles, the claim and close buttons, the countdown to the next reward and
// the reward panel with its double button. Its time is the device's local clock read through the engine
// clock. It knows no game rule: what a reward pays, and how a doubling is earned, are the game's.
//
// Stored keys: "LastRewardTime" (the claim time, round-trip text, local, seconds set to zero) and
// "LastReward" (the day number claimed last). Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/datetime/datetime.h"
#include "platform/calendar/daily_reward.h"
#include "platform/calendar/day_tile.h"

namespace eng {
class Button;
class Image;
class Object;
class ScrollView;
class Store;
class Text;
}  // namespace eng

namespace plat {

class DailyRewardsCalendar : public eng::Component {
public:
    static constexpr const char* kLastRewardTimeKey = "LastRewardTime";
    static constexpr const char* kLastRewardKey = "LastReward";
    static constexpr const char* kTwiceError = "Error! The player is trying to claim the same reward twice.";
    static constexpr const char* kBadTimeError =
        "LastRewardTime is not a round-trip date-time; the calendar treats it as no claim yet.";

    // ---- calendar state ----
    // The rewards; day N is entry N - 1.
    std::vector<Reward> rewards;
    // When the last reward was claimed (local); empty when never, or when the stored text is unreadable.
    std::optional<eng::DateTime> lastRewardTime;
    // The day claimed last, 0 when none.
    int lastReward = 0;
    // The day that can be claimed now, 0 when none.
    int availableReward = 0;
    // The day just claimed, which a doubling may pay again; -1 when nothing may be doubled.
    static int RewardToDouble;
    // The calendar's current time (local).
    eng::DateTime now;
    // The window stays open after the reward panel is closed.
    bool keepOpen = true;

    // ---- events (the day's number) ----
    eng::Event<int> onClaimPrize;
    eng::Event<int> onDoublePrize;

    // ---- what the game provides ----
    // Whether a doubling can be offered right now (the double button shows after a claim only then).
    std::function<bool()> canDouble;
    // Asked by DoublePrize to earn a doubling; calls its argument once, on the main thread, when earned.
    std::function<void(std::function<void()> earned)> earnDouble;
    // Asked to close the whole window (the reward panel's close when keepOpen is off, the close button).
    std::function<void()> closeWindow;

    // ---- the window's parts (any may be missing) ----
    std::vector<eng::Ref<DayTile>> tiles;
    eng::Ref<eng::Object> claimButton;
    eng::Ref<eng::Object> closeButton;
    eng::Ref<eng::Text> countdownText;
    eng::Ref<eng::ScrollView> scroll;
    // The reward panel: its picture, its line, the double button and the "Reward doubled" line.
    eng::Ref<eng::Object> rewardPanel;
    eng::Ref<eng::Image> rewardPicture;
    eng::Ref<eng::Text> rewardText;
    eng::Ref<eng::Object> doubleButton;
    eng::Ref<eng::Object> doubledText;

    // True when the stored claim time allows a claim at `nowLocal`: no claim stored, or a whole day or
    // more between it and `nowLocal` either way.
    static bool CheckIfAnyRewardIsAvailable(const eng::Store& store, eng::DateTime nowLocal);
    // The same on the current engine's store and device clock; false without an engine.
    static bool CheckIfAnyRewardIsAvailable();
    // Whole days between two moments, taken as an absolute value.
    static int WholeDaysBetween(eng::DateTime a, eng::DateTime b);

    // Reads the stored claim and works out lastReward and availableReward at `now`.
    void CheckRewards();
    // The claim button: raises onClaimPrize with the available day and records the claim; logs kTwiceError
    // and pays nothing when no day is available. Then the reward panel opens.
    void ClaimPrize();
    // The double button: asks the game to earn a doubling of the day just claimed (nothing when none).
    void DoublePrize();
    // A doubling was earned: raises onDoublePrize with the day just claimed, once; nothing after that.
    void ConfirmDouble();
    // The reward of `day` (1 is the first entry); an empty reward for a day outside the list.
    Reward GetReward(int day) const;
    // The state of a day tile now.
    DayTileState TileState(int day) const;
    // Re-reads the clock, checks the rewards and redraws the tiles, buttons and countdown, scrolled to
    // the current day.
    void Refresh();
    // The countdown line now: "You can claim your reward!" or "Come back in hh:mm:ss for your next reward".
    std::string CountdownLine() const;
    // The reward panel's close: hides the panel, and the window too unless keepOpen is set.
    void CloseRewardPanel();

    void OnEnable() override;
    void Update() override;

private:
    void RedrawTiles();
    void ScrollToCurrentDay();
    void ShowRewardPanel(int day);
    eng::DateTime ClockNow() const;
};

}  // namespace plat
