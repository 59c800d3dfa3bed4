/*
 * Decides which day of the reward list can be claimed and keeps the window in step with it.
 * CheckRewards derives lastReward and availableReward from the store and `now`, so callers set
 * `now` first; tiles, buttons and countdown are then drawn from those fields. ClaimPrize pays
 * through an event, records the claim and opens the reward panel, from where DoublePrize and
 * ConfirmDouble may pay the same day again. Update watches the countdown and refreshes the window
 * when it runs out.
 */
#include "platform/calendar/daily_rewards_calendar.h"

#include <cstdlib>

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/format/composite.h"
#include "engine/store/store.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace plat {

// Static, so the day waiting to be doubled is shared by all calendars and outlives any one of
// them.
int DailyRewardsCalendar::RewardToDouble = -1;

namespace {

const eng::TimeSpan kOneDay = eng::TimeSpan(eng::TimeSpan::TicksPerDay);

// The stored claim time, or nullopt when absent or empty; `unreadable` tells a text that does not parse.
std::optional<eng::DateTime> StoredClaimTime(const eng::Store& store, bool& unreadable) {
    unreadable = false;
    const std::string text = store.GetString(DailyRewardsCalendar::kLastRewardTimeKey);
    if (text.empty()) return std::nullopt;
    std::optional<eng::DateTime> parsed = eng::DateTime::ParseRoundTrip(text);
    if (!parsed) {
        unreadable = true;
        return std::nullopt;
    }
    // Converted to local time because it is compared with the engine clock's local time.
    return parsed->ToLocalTime();
}

// The moment with its seconds set to zero (the fraction of the second is kept).
eng::DateTime WithoutSeconds(eng::DateTime t) {
    // A claim at 12:34:56.7 becomes 12:34:00.7, so the next one opens up to 59 seconds sooner than
    // 24 hours after the press.
    return t.AddTicks(-static_cast<int64_t>(t.Second()) * eng::TimeSpan::TicksPerSecond);
}

}  // namespace

int DailyRewardsCalendar::WholeDaysBetween(eng::DateTime a, eng::DateTime b) {
    const int64_t ticks = a.Ticks() - b.Ticks();
    // Counts full 24-hour spans, not calendar dates: 23:59:59 apart is 0, 24 hours is 1 and 47
    // hours is still 1. The order of the arguments does not matter, so a clock set back by two
    // days also counts as 2.
    return static_cast<int>((ticks < 0 ? -ticks : ticks) / eng::TimeSpan::TicksPerDay);
}

bool DailyRewardsCalendar::CheckIfAnyRewardIsAvailable(const eng::Store& store, eng::DateTime nowLocal) {
    bool unreadable = false;
    std::optional<eng::DateTime> last = StoredClaimTime(store, unreadable);
    // An unreadable time counts as no claim here, as it does in CheckRewards.
    if (!last) return true;
    return WholeDaysBetween(nowLocal, *last) > 0;
}

bool DailyRewardsCalendar::CheckIfAnyRewardIsAvailable() {
    eng::Engine* engine = eng::Engine::Current();
    if (!engine) return false;
    return CheckIfAnyRewardIsAvailable(engine->store(), engine->clock().Now());
}

eng::DateTime DailyRewardsCalendar::ClockNow() const {
    return engine().clock().Now();
}

void DailyRewardsCalendar::CheckRewards() {
    const eng::Store& store = engine().store();
    const int count = static_cast<int>(rewards.size());
    lastReward = store.GetInt(kLastRewardKey, 0);
    // A value equal to count is valid: it means the last day of the list was claimed.
    if (lastReward < 0 || lastReward > count) {
        eng::Log::Error("LastReward {} is not a day of the calendar; the calendar starts again from day 1.",
                        lastReward);
        lastReward = 0;
    }
    bool unreadable = false;
    lastRewardTime = StoredClaimTime(store, unreadable);
    if (!lastRewardTime) {
        if (unreadable) {
            eng::Log::Error("{}", kBadTimeError);
            lastReward = 0;
        }
        // An empty list offers nothing, so availableReward never points past the rewards.
        availableReward = count > 0 ? 1 : 0;
        return;
    }
    // With 7 rewards and day 3 claimed last, 20 hours later nothing is available, 30 hours later
    // day 4 is, and 50 hours later the list restarts at day 1. With day 7 claimed last, 30 hours
    // later also gives day 1. Both restarts set lastReward to 0 so that no tile is drawn as
    // claimed.
    const int days = WholeDaysBetween(now, *lastRewardTime);
    if (days == 0) {
        availableReward = 0;
    } else if (days == 1) {
        if (lastReward >= count) {
            availableReward = count > 0 ? 1 : 0;
            lastReward = 0;
        } else {
            availableReward = lastReward + 1;
        }
    } else {
        availableReward = count > 0 ? 1 : 0;
        lastReward = 0;
    }
}

void DailyRewardsCalendar::ClaimPrize() {
    // The clock and the store are read again at the press, so a second press finds the first claim
    // recorded and takes the error branch.
    now = ClockNow();
    CheckRewards();
    const int day = availableReward;
    if (day < 1) {
        eng::Log::Error("{}", kTwiceError);
    } else {
        // Listeners run before the claim is stored, so during the event the store still holds the
        // previous claim.
        onClaimPrize.Invoke(day);
        eng::Store& store = engine().store();
        store.SetInt(kLastRewardKey, day);
        store.SetString(kLastRewardTimeKey, WithoutSeconds(now).ToRoundTrip());
        store.Save();
    }
    // After a refused claim this is 0, which DoublePrize and ConfirmDouble treat as nothing to
    // double.
    RewardToDouble = day;
    // Reads the new claim back, so that the tiles and the countdown show the state after it.
    CheckRewards();
    RedrawTiles();
    if (day >= 1) ShowRewardPanel(day);
}

void DailyRewardsCalendar::DoublePrize() {
    if (RewardToDouble < 1 || !earnDouble) return;
    // Earning a doubling may take a while, so the callback holds a handle rather than `this` and
    // does nothing if the calendar is gone by then.
    const eng::Ref<DailyRewardsCalendar> self(this);
    earnDouble([self] {
        if (DailyRewardsCalendar* calendar = self.Get()) calendar->ConfirmDouble();
    });
}

void DailyRewardsCalendar::ConfirmDouble() {
    if (RewardToDouble < 1) return;
    const int day = RewardToDouble;
    // Cleared before the event is raised, so a repeated confirmation, even from inside a listener,
    // cannot pay twice.
    RewardToDouble = -1;
    onDoublePrize.Invoke(day);
    if (eng::Text* t = rewardText.Get()) t->text = "Reward doubled";
    if (eng::Object* b = doubleButton.Get()) b->SetActive(false);
    if (eng::Object* d = doubledText.Get()) d->SetActive(true);
}

Reward DailyRewardsCalendar::GetReward(int day) const {
    if (day < 1 || day > static_cast<int>(rewards.size())) return {};
    return rewards[static_cast<size_t>(day - 1)];
}

DayTileState DailyRewardsCalendar::TileState(int day) const {
    // The available day is tested first because it is also above lastReward. With day 3 claimed
    // and day 4 available, tiles 1 to 3 are claimed, 4 is available and 5 onwards are unavailable.
    if (day == availableReward) return DayTileState::UNCLAIMED_AVAILABLE;
    if (day > lastReward) return DayTileState::UNCLAIMED_UNAVAILABLE;
    return DayTileState::CLAIMED;
}

std::string DailyRewardsCalendar::CountdownLine() const {
    if (availableReward >= 1) return "You can claim your reward!";
    // A claim stored at 12:00 and seen at 15:30 leaves 20:30:00.
    eng::TimeSpan remaining = lastRewardTime ? (*lastRewardTime - now) + kOneDay : eng::TimeSpan::Zero();
    if (remaining < eng::TimeSpan::Zero()) remaining = eng::TimeSpan::Zero();
    // Hours come from the total ticks so that they can pass 24: a clock set back to 5 hours before
    // the claim shows 29:00:00.
    const int64_t hours = remaining.Ticks() / eng::TimeSpan::TicksPerHour;
    return eng::Format("Come back in {0} for your next reward",
                       eng::Format("{0:D2}:{1:D2}:{2:D2}", hours, remaining.Minutes(), remaining.Seconds()));
}

void DailyRewardsCalendar::Refresh() {
    now = ClockNow();
    CheckRewards();
    RedrawTiles();
    ScrollToCurrentDay();
}

void DailyRewardsCalendar::RedrawTiles() {
    bool anyAvailable = false;
    for (const eng::Ref<DayTile>& ref : tiles)
        if (DayTile* tile = ref.Get()) {
            tile->reward = GetReward(tile->day);
            const DayTileState state = TileState(tile->day);
            tile->Refresh(state);
            anyAvailable = anyAvailable || state == DayTileState::UNCLAIMED_AVAILABLE;
        }
    // Without tiles to ask, the calendar's own state decides which button shows.
    if (tiles.empty()) anyAvailable = availableReward >= 1;
    // The claim and close buttons exclude each other, so while a reward waits the window offers
    // claiming instead of closing.
    if (eng::Object* b = claimButton.Get()) b->SetActive(anyAvailable);
    if (eng::Object* b = closeButton.Get()) b->SetActive(!anyAvailable);
    if (eng::Text* t = countdownText.Get()) t->text = CountdownLine();
}

void DailyRewardsCalendar::ScrollToCurrentDay() {
    eng::ScrollView* view = scroll.Get();
    if (!view) return;
    const int current = availableReward >= 1 ? availableReward : lastReward;
    // Rows of tiles: the scene lays them out evenly down the content, so the current day's row is its
    // share of the content's height.
    const int count = static_cast<int>(tiles.size());
    if (count == 0 || current < 1) {
        view->SetOffset(0);
        return;
    }
    const float share = static_cast<float>(current - 1) / static_cast<float>(count);
    // Places the current row a quarter of the view below its top. For day 8 of 28 tiles the share
    // is 7 / 28 = 0.25; with a content height of 2000 and a view of 800 the offset is 500 - 200 =
    // 300.
    view->SetOffset(share * view->ContentHeight() - view->ViewHeight() * 0.25f);
}

void DailyRewardsCalendar::ShowRewardPanel(int day) {
    eng::Object* panel = rewardPanel.Get();
    if (!panel) return;
    const Reward reward = GetReward(day);
    if (eng::Image* p = rewardPicture.Get()) p->art = reward.sprite;
    if (eng::Text* t = rewardText.Get())
        t->text = reward.reward > 0 ? eng::Format("You got {0} {1}!", reward.reward, reward.unit)
                                    : eng::Format("You got {0}!", reward.unit);
    // Without a canDouble function no doubling is offered.
    if (eng::Object* b = doubleButton.Get()) b->SetActive(canDouble && canDouble());
    if (eng::Object* d = doubledText.Get()) d->SetActive(false);
    panel->SetActive(true);
}

void DailyRewardsCalendar::CloseRewardPanel() {
    if (eng::Object* panel = rewardPanel.Get()) panel->SetActive(false);
    if (!keepOpen && closeWindow) closeWindow();
}

void DailyRewardsCalendar::OnEnable() {
    // A panel left open when the window was last disabled must not reappear with an old reward.
    if (eng::Object* panel = rewardPanel.Get()) panel->SetActive(false);
    Refresh();
}

void DailyRewardsCalendar::Update() {
    now = ClockNow();
    if (availableReward >= 1 || rewards.empty()) return;
    const eng::TimeSpan remaining =
        lastRewardTime ? (*lastRewardTime - now) + kOneDay : eng::TimeSpan::Zero();
    // The countdown reaches zero at the same tick at which WholeDaysBetween becomes 1, so Refresh
    // finds a day to claim and the following updates return early.
    if (remaining <= eng::TimeSpan::Zero()) {
        Refresh();
        return;
    }
    if (eng::Text* t = countdownText.Get()) t->text = CountdownLine();
}

}  // namespace plat
