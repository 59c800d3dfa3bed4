#pragma once
// DayTile: one day of the daily-rewards calendar. It shows "Day N", the reward's picture and amount, and
// its state at a glance: the day that can be claimed now glows in the claim colour and pulses, a claimed
// day wears the claim colour with a tick over its dimmed picture, a day still to come keeps the colour
// it was created with. Knows no game rule; the calendar sets its state.

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "platform/calendar/daily_reward.h"

namespace eng {
class Image;
class Object;
class Text;
}  // namespace eng

namespace plat {

enum class DayTileState { UNCLAIMED_AVAILABLE, UNCLAIMED_UNAVAILABLE, CLAIMED };

class DayTile : public eng::Component {
public:
    int day = 0;
    Reward reward;
    // Show the unit after the amount.
    bool showNames = true;
    // An amount line longer than this many characters is broken in two at the space nearest its middle
    // (0: never).
    size_t wrapAfter = 0;
    eng::Ref<eng::Image> background;
    eng::Ref<eng::Text> dayText;
    eng::Ref<eng::Image> picture;
    eng::Ref<eng::Text> amountText;
    // Shown on claimed days.
    eng::Ref<eng::Object> claimedMark;
    // Shown on the day that can be claimed now.
    eng::Ref<eng::Object> readyGlow;
    eng::Color claimColor = eng::Color::Hex(0xFFD84A);

    DayTileState State() const { return state_; }
    // Sets the state and redraws the tile.
    void Refresh(DayTileState state);

    void Awake() override;
    void Update() override;

private:
    DayTileState state_ = DayTileState::UNCLAIMED_UNAVAILABLE;
    eng::Color createdColor_ = eng::Color::White();
    float pulse_ = 0;
};

}  // namespace plat
