/*
 * Offers the daily-rewards window and lends its calendar three callbacks: whether a video is
 * ready, how to earn a doubling and how to close. Enabling the component queues the window if
 * CanOpen allows it, while ShowWindow opens it without that check. Awake publishes the instance
 * that the static Close works through, and OnDestroy withdraws it.
 */
#include "rewards/daily/daily_reward_menu.h"

#include <functional>

#include "engine/core/engine.h"
#include "platform/calendar/daily_rewards_calendar.h"
#include "progress/map/levels_map.h"
#include "progress/map/map_progress_manager.h"
#include "progress/menus/animation_manager.h"
#include "rewards/bonus/reward_popup_controller.h"
#include "services/ads/admob.h"
#include "services/ads/main_thread_queue.h"

eng::Ref<DailyRewardMenu> DailyRewardMenu::instance;

bool DailyRewardMenu::CanOpen() const {
    // The star test comes first, so the calendar is not asked until level 1 has a star.
    return LevelsMap::MapProgressManager().LoadLevelStarsCount(1) > 0 &&
           plat::DailyRewardsCalendar::CheckIfAnyRewardIsAvailable();
}

void DailyRewardMenu::Open() {
    if (!CanOpen()) return;
    if (eng::Object* window = dailyRewardMainWindow.Get())
        RewardPopupController::bonusGames.push_back(window);
}

void DailyRewardMenu::ShowWindow() {
    if (eng::Object* window = dailyRewardMainWindow.Get()) window->SetActive(true);
}

void DailyRewardMenu::Close() {
    DailyRewardMenu* menu = instance.Get();
    eng::Object* window = menu ? menu->dailyRewardMainWindow.Get() : nullptr;
    // Does nothing without an instance or a window, or when the window is already hidden.
    if (!window || !window->ActiveSelf()) return;
    if (AnimationManager* controller = window->Get<AnimationManager>())
        controller->CloseMenu();
    else
        window->SetActive(false);
}

void DailyRewardMenu::Awake() {
    // Set before the calendar check, so Close works for a menu that has no calendar.
    instance = this;
    plat::DailyRewardsCalendar* c = calendar.Get();
    if (!c) return;
    c->canDouble = [] { return Admob::IsRewardedVideoReady(); };
    // The video's result comes from the network's thread and is handed to the frame loop; only a video
    // watched to the end earns the doubling. Without a video ready nothing is shown and nothing happens.
    c->earnDouble = [](std::function<void()> earned) {
        // Each lambda holds its own copy of `earned`, because the result can arrive after this
        // call has returned.
        Admob::SetOnRewardedVideoAction([earned](bool watched) {
            MainThreadQueue::Enqueue([earned, watched] {
                if (watched) earned();
            });
        });
        Admob::ShowRewardedVideo();
    };
    c->closeWindow = [] { DailyRewardMenu::Close(); };
}

void DailyRewardMenu::OnEnable() {
    Open();
}

void DailyRewardMenu::OnDestroy() {
    // Another menu may have taken over the instance by now, so this one withdraws only its own
    // entry.
    if (instance.Get() == this) instance.Reset();
}
