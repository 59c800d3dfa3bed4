#pragma once
// FortuneWheelManager: drives the prize-wheel window on the map. It keeps the free-spin expiry in the
// store ("wheelExpirationTime", two hours after a free spin ends with no free round left), shows the
// countdown or "Ready!", switches the free and video spin buttons, and pays the prizes bound to the
// wheel's slots into the inventory. The wheel itself (drawing, random choice, spin) is the mini-game
// widget in `controller`. Sits on an object that stays active on the map (the map's wheel button), so
// the badge and countdown run while the window is closed. Main thread only.

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/datetime/datetime.h"
#include "engine/datetime/timespan.h"

namespace eng {
class Button;
class Image;
class Object;
class Text;
}  // namespace eng
namespace plat {
class MiniGameController;
}

class FortuneWheelManager : public eng::Component {
public:
    static constexpr const char* kExpirationKey = "wheelExpirationTime";
    static constexpr const char* kReadyText = "Ready!";

    // ---- scene data ----
    eng::Ref<eng::Object> mainRewardWindow;
    eng::Ref<plat::MiniGameController> controller;
    eng::Ref<eng::Button> paidButton;
    eng::Ref<eng::Button> closeButton;
    eng::Ref<eng::Object> freeSpinImg;
    eng::Ref<eng::Object> iconIndicator;
    eng::Ref<eng::Object> winPopup;
    eng::Ref<eng::Text> wheelTimer;
    eng::Ref<eng::Object> fingerTip;
    eng::Ref<eng::Object> closeIndicator;
    eng::Ref<eng::Image> rewardImage;

    // ---- state ----
    eng::DateTime wheelExpirationTime = eng::DateTime::MinValue();
    eng::TimeSpan wheelExpirationTimeSpan;
    bool isWaiting = false;
    std::string expirationText;

    // Refreshes wheelExpirationTimeSpan; true when the expiry has passed (the span is below zero).
    bool IsWheelReady();
    // Shows the countdown of wheelExpirationTimeSpan in wheelTimer (kept in expirationText).
    void TimeCount();
    // The free spin button.
    void FreeSpin();
    // The spin-for-a-video button: a watched video spins (RewardedVideoSpin) on a later frame.
    void CheckRewardVideo();
    void RewardedVideoSpin();
    // A spin has ended with the prize whose picture is `rewardSprite`.
    void WheelEnd(const std::string& rewardSprite);

    // ---- prize handlers, bound to the wheel's slots ----
    void AddGems(int number);
    void AddColorfulBomb(int number);
    void Aim(int number);
    void OneMoreSpeen();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void ShowPrize(const std::string& line);
};
