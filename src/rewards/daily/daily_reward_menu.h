#pragma once
// DailyRewardMenu: when the daily-rewards window opens on the map. A player who has finished level 1 and
// has a reward waiting gets the window queued with the other bonus windows, which open one per return
// to the map; the map's calendar icon opens it at any time. It also gives the calendar the game's
// rewarded video for doubling a claim. One instance on the map (instance). Main thread only.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class Object;
}
namespace plat {
class DailyRewardsCalendar;
}

class DailyRewardMenu : public eng::Component {
public:
    static eng::Ref<DailyRewardMenu> instance;

    // The daily-rewards window (hidden until opened) and the calendar on it.
    eng::Ref<eng::Object> dailyRewardMainWindow;
    eng::Ref<plat::DailyRewardsCalendar> calendar;

    // Level 1 has a star and a reward can be claimed now (device clock).
    bool CanOpen() const;
    // Queues the window with the bonus windows when CanOpen holds.
    void Open();
    // Shows the window now (the map's calendar icon).
    void ShowWindow();
    // Closes the window.
    static void Close();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};
