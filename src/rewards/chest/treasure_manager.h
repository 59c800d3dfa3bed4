#pragma once
// TreasureManager: drives the treasure-chest window on the map. One pick is free every two hours (the
// expiry is stored under "expirationTime" when the free pick is used); the map's chest button is
// interactive exactly while it is available and shows the countdown otherwise. When the free pick is
// used, pending notifications are cancelled and a reminder is scheduled for six hours later. After it,
// the watch-video offer (raised by the chest game's should-buy event, once per cycle) earns one more
// pick. The chest game itself is the mini-game widget in `controller`. Sits on the map's chest button,
// which stays active. Main thread only.

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/datetime/datetime.h"
#include "engine/datetime/timespan.h"

namespace eng {
class Button;
class Object;
class Text;
}  // namespace eng
namespace plat {
class MiniGameController;
}

class TreasureManager : public eng::Component {
public:
    static constexpr const char* kExpirationKey = "expirationTime";
    static constexpr const char* kReadyText = "Ready!";
    // The reminder after the free pick.
    static constexpr double kReminderSeconds = 21600;
    static constexpr const char* kReminderTitle = "Treasure";
    static constexpr const char* kReminderText = "Treasure is ready ! Open chest !";

    // ---- scene data ----
    eng::Ref<eng::Object> mainRewardWindow;
    eng::Ref<plat::MiniGameController> controller;
    eng::Ref<eng::Button> chestButton;
    eng::Ref<eng::Text> chestTimer;
    eng::Ref<eng::Object> winPopup;
    eng::Ref<eng::Text> winPopupText;

    // ---- state ----
    eng::DateTime expirationTime = eng::DateTime::MinValue();
    eng::TimeSpan expirationTimeSpan;
    std::string expirationText;

    // Refreshes expirationTimeSpan; true when the expiry has passed (the span is below zero).
    bool IsChestReady();
    // Shows the countdown of expirationTimeSpan in chestTimer (kept in expirationText).
    void TimeCount();
    // A pick has ended.
    void TreasureEnd();
    // The watch-video offer: a watched video adds one pick on a later frame; the offer counts as made.
    void CheckRewardedAds();

    // ---- prize handlers, bound to the chest game's slots ----
    void AddGem();
    void AddColorfullBomb();
    void Aim();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void ShowPrize(const std::string& text);
};
