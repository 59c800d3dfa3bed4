/*
 * Runs a chest's cooldown and pays the prizes of its mini-game. Awake restores the expiry from the
 * store, OnEnable queues the reward window if the pick is ready, and Update counts down while the
 * button is disabled. TreasureEnd starts the next cooldown and disables the button, which sets
 * Update counting again. The prize handlers add to the inventory, record the prize and then show
 * the popup.
 */
#include "rewards/chest/treasure_manager.h"

#include "core/session_enums.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/minigames/mini_game_controller.h"
#include "progress/init_script.h"
#include "rewards/bonus/bonus_timer.h"
#include "rewards/bonus/last_prize.h"
#include "rewards/bonus/reward_popup_controller.h"
#include "services/ads/admob.h"
#include "services/ads/main_thread_queue.h"
#include "services/notifications/game_notification.h"

using Tessary::Notifications::GameNotification;

bool TreasureManager::IsChestReady() {
    return bonus_timer::Ready(expirationTime, engine().clock().UtcNow(), expirationTimeSpan);
}

void TreasureManager::TimeCount() {
    expirationText = bonus_timer::CountdownText(expirationTimeSpan);
    if (eng::Text* t = chestTimer.Get()) t->text = expirationText;
}

void TreasureManager::Awake() {
    expirationTime = bonus_timer::ReadExpiry(engine().store(), kExpirationKey);
    if (IsChestReady()) {
        if (eng::Text* t = chestTimer.Get()) t->text = kReadyText;
    } else {
        if (eng::Button* b = chestButton.Get()) b->interactable = false;
        if (plat::MiniGameController* c = controller.Get()) c->startOnOpen = true;
    }
}

void TreasureManager::OnEnable() {
    // Awake must have read the expiry by now; until then it is the minimum date, which counts as
    // ready.
    if (IsChestReady()) RewardPopupController::bonusGames.push_back(mainRewardWindow);
}

void TreasureManager::Update() {
    eng::Button* button = chestButton.Get();
    // An enabled button means the cooldown is already over, so the work below stops once it has
    // ended. Without a button the check runs on each update.
    if (button && button->interactable) return;
    // The check also refreshes expirationTimeSpan, so TimeCount in the other branch formats the
    // current remainder.
    if (IsChestReady()) {
        if (button) button->interactable = true;
        if (eng::Text* t = chestTimer.Get()) t->text = kReadyText;
        // CheckRewardedAds sets this flag when it makes the offer; clearing it here begins a new
        // cycle.
        if (plat::MiniGameController* c = controller.Get()) c->isRewarded = false;
    } else {
        TimeCount();
    }
}

void TreasureManager::TreasureEnd() {
    plat::MiniGameController* c = controller.Get();
    // While free rounds remain, the cooldown is left as it is. A missing controller counts as none
    // left.
    if (c && c->mNumFreeRounds != 0) {
        c->startOnOpen = false;
        return;
    }
    // A pick used at 10:00 UTC comes back just after 12:00 UTC. The expiry is saved at once, so
    // quitting now does not give the pick back.
    expirationTime = bonus_timer::StartCooldown(engine().store(), kExpirationKey, engine().clock().UtcNow());
    // Clearing must come before scheduling, or the new reminder would be cancelled too. 21600
    // seconds is six hours, four hours after the cooldown ends.
    GameNotification::ClearNotifications();
    GameNotification::ScheduleNotification(kReminderSeconds, kReminderTitle, kReminderText,
                                           eng::Color::White(),
                                           Tessary::Notifications::NotificationIcon::Event);
    if (eng::Button* b = chestButton.Get()) b->interactable = false;
    if (c) c->startOnOpen = true;
}

void TreasureManager::CheckRewardedAds() {
    // The callbacks copy this handle instead of capturing the component, so they do not depend on
    // it still existing when the video ends.
    const eng::Ref<plat::MiniGameController> game = controller;
    Admob::SetOnRewardedVideoAction([game](bool watched) {
        MainThreadQueue::Enqueue([game, watched] {
            if (watched)
                if (plat::MiniGameController* c = game.Get()) c->AddCurrency(1);
        });
    });
    Admob::ShowRewardedVideo();
    // Marked without waiting for the result, so an unwatched video uses up the offer as well.
    if (plat::MiniGameController* c = controller.Get()) c->isRewarded = true;
}

void TreasureManager::ShowPrize(const std::string& text) {
    if (eng::Text* t = winPopupText.Get()) t->text = text;
    if (eng::Object* popup = winPopup.Get()) popup->SetActive(true);
}

void TreasureManager::AddGem() {
    // The amount paid and the amount recorded are separate literals, here and in the other prize
    // handlers, so change them together.
    InitScript::AddGems(1);
    LastPrize::Record("chest", "Gems", 1, "You won coin!");
    ShowPrize("You won coin!");
}

void TreasureManager::AddColorfullBomb() {
    InitScript::AddBoost(BoostType::ColorBallBoost, 1);
    LastPrize::Record("chest", "ColorBallBoost", 1, "You won color ball!");
    ShowPrize("You won color ball!");
}

void TreasureManager::Aim() {
    InitScript::AddBoost(BoostType::AimBoost, 1);
    LastPrize::Record("chest", "AimBoost", 1, "You won aim boost!");
    ShowPrize("You won aim boost!");
}
