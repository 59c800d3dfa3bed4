/*
 * Runs the wheel window as two states held in isWaiting: false while the free spin is open, true
 * while the stored expiry lies ahead. Awake picks the state from the store, Update counts down and
 * hands out one free round when the time is up, and WheelEnd starts the next cooldown. FreeSpin
 * and RewardedVideoSpin lock the close button when a spin begins; the gem and boost handlers
 * credit the prize, record it and unlock the window through ShowPrize.
 */
#include "rewards/wheel/fortune_wheel_manager.h"

#include <string>

#include "core/session_enums.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/minigames/mini_game_controller.h"
#include "progress/init_script.h"
#include "rewards/bonus/bonus_timer.h"
#include "rewards/bonus/last_prize.h"
#include "rewards/bonus/reward_popup_controller.h"
#include "services/ads/admob.h"
#include "services/ads/main_thread_queue.h"

namespace {

void Show(const eng::Ref<eng::Object>& o, bool on) {
    if (eng::Object* obj = o.Get()) obj->SetActive(on);
}

void Interactable(const eng::Ref<eng::Button>& b, bool on) {
    if (eng::Button* button = b.Get()) button->interactable = on;
}

}  // namespace

bool FortuneWheelManager::IsWheelReady() {
    return bonus_timer::Ready(wheelExpirationTime, engine().clock().UtcNow(), wheelExpirationTimeSpan);
}

// Formats the span as the last IsWheelReady left it, so that call has to come first, as it does in
// Update.
void FortuneWheelManager::TimeCount() {
    expirationText = bonus_timer::CountdownText(wheelExpirationTimeSpan);
    if (eng::Text* t = wheelTimer.Get()) t->text = expirationText;
}

void FortuneWheelManager::Awake() {
    wheelExpirationTime = bonus_timer::ReadExpiry(engine().store(), kExpirationKey);
    if (IsWheelReady()) {
        if (eng::Text* t = wheelTimer.Get()) t->text = kReadyText;
        Show(iconIndicator, true);
    } else {
        // No free round may be left while the expiry lies ahead; Update gives one back when it
        // passes.
        if (plat::MiniGameController* c = controller.Get()) c->mNumFreeRounds = 0;
        Show(freeSpinImg, false);
        isWaiting = true;
        Show(iconIndicator, false);
    }
    Show(fingerTip, true);
}

void FortuneWheelManager::OnEnable() {
    if (IsWheelReady()) RewardPopupController::bonusGames.push_back(mainRewardWindow);
}

void FortuneWheelManager::Update() {
    // Without this return, a round spent by a running spin would come back on the next frame,
    // because the old expiry still counts as passed until WheelEnd replaces it.
    if (!isWaiting) return;
    if (IsWheelReady()) {
        if (plat::MiniGameController* c = controller.Get()) c->mNumFreeRounds = 1;
        Show(freeSpinImg, true);
        isWaiting = false;
        if (eng::Text* t = wheelTimer.Get()) t->text = kReadyText;
        Show(iconIndicator, true);
    } else {
        TimeCount();
    }
}

void FortuneWheelManager::FreeSpin() {
    plat::MiniGameController* c = controller.Get();
    // A spin that cannot start (no free round) leaves the window as it was.
    if (!c || !c->ValidateRound()) return;
    if (eng::Button* b = paidButton.Get()) b->SetEnabled(false);
    Show(freeSpinImg, false);
    Interactable(closeButton, false);
    Show(fingerTip, false);
    Show(closeIndicator, false);
    Show(winPopup, false);
}

void FortuneWheelManager::CheckRewardVideo() {
    // Held as a handle because the manager may be gone by the time the video ends; Get() then
    // gives null and nothing spins.
    const eng::Ref<FortuneWheelManager> self(this);
    Admob::SetOnRewardedVideoAction([self](bool watched) {
        MainThreadQueue::Enqueue([self, watched] {
            if (watched)
                if (FortuneWheelManager* m = self.Get()) m->RewardedVideoSpin();
        });
    });
    Admob::ShowRewardedVideo();
}

void FortuneWheelManager::RewardedVideoSpin() {
    plat::MiniGameController* c = controller.Get();
    if (!c) return;
    // Added before ValidateRound, so that a spin with no free round left has something to pay
    // with.
    c->AddCurrency(1);
    // Spends the free round first when there is one; the unit of currency then waits for the next spin.
    if (!c->ValidateRound()) return;
    Interactable(paidButton, false);
    Interactable(closeButton, false);
    Show(closeIndicator, false);
    Show(fingerTip, false);
    Show(winPopup, false);
}

void FortuneWheelManager::WheelEnd(const std::string& rewardSprite) {
    plat::MiniGameController* c = controller.Get();
    // A free spin takes the count from 1 to 0 with isWaiting false, so the cooldown starts. A
    // video spin during the countdown finds isWaiting true and leaves the running expiry alone,
    // and a count of 1 set by OneMoreSpeen also keeps the cooldown from starting.
    if (!isWaiting && c && c->mNumFreeRounds == 0) {
        wheelExpirationTime =
            bonus_timer::StartCooldown(engine().store(), kExpirationKey, engine().clock().UtcNow());
        c->mNumFreeRounds = 0;
        Show(freeSpinImg, false);
        isWaiting = true;
        Show(iconIndicator, false);
        if (eng::Button* b = paidButton.Get()) b->SetEnabled(true);
    }
    if (eng::Image* image = rewardImage.Get()) image->art = rewardSprite;
}

void FortuneWheelManager::ShowPrize(const std::string& line) {
    Interactable(paidButton, true);
    Interactable(closeButton, true);
    // The line goes into the popup's first child; if that child or its text is absent, the popup
    // still opens.
    if (eng::Object* popup = winPopup.Get()) {
        if (eng::Object* first = popup->Child(0))
            if (eng::Text* t = first->Get<eng::Text>()) t->text = line;
        popup->SetActive(true);
    }
    Show(closeIndicator, true);
}

void FortuneWheelManager::AddGems(int number) {
    InitScript::AddGems(number);
    const std::string line = "Won coins : " + std::to_string(number);
    LastPrize::Record("wheel", "Gems", number, line);
    ShowPrize(line);
}

void FortuneWheelManager::AddColorfulBomb(int number) {
    InitScript::AddBoost(BoostType::ColorBallBoost, number);
    const std::string line = "Won colorful bombs : " + std::to_string(number);
    LastPrize::Record("wheel", "ColorBallBoost", number, line);
    ShowPrize(line);
}

void FortuneWheelManager::Aim(int number) {
    InitScript::AddBoost(BoostType::AimBoost, number);
    const std::string line = "Won super aim : " + std::to_string(number);
    LastPrize::Record("wheel", "AimBoost", number, line);
    ShowPrize(line);
}

// Gives the round back without a popup, and records an empty line for the same reason.
void FortuneWheelManager::OneMoreSpeen() {
    if (plat::MiniGameController* c = controller.Get()) c->mNumFreeRounds = 1;
    Show(freeSpinImg, true);
    LastPrize::Record("wheel", "FreeSpin", 1, "");
    Interactable(closeButton, true);
}
