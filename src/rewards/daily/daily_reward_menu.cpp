#include "rewards/daily/daily_reward_menu.h"

#include "engine/core/engine.h"
#include "platform/calendar/daily_rewards_calendar.h"
#include "progress/map/levels_map.h"
#include "progress/map/map_progress_manager.h"
#include "progress/menus/animation_manager.h"
#include "progress/menus/rewarded_video_link.h"

eng::Ref<DailyRewardMenu> DailyRewardMenu::instance;
std::function<void(eng::Object&)> DailyRewardMenu::queueBonusWindow;

bool DailyRewardMenu::CanOpen() const {
    return LevelsMap::MapProgressManager().LoadLevelStarsCount(1) > 0 &&
           plat::DailyRewardsCalendar::CheckIfAnyRewardIsAvailable();
}

void DailyRewardMenu::Open() {
    if (!CanOpen()) return;
    eng::Object* window = dailyRewardMainWindow.Get();
    if (window && queueBonusWindow) queueBonusWindow(*window);
}

void DailyRewardMenu::ShowWindow() {
    if (eng::Object* window = dailyRewardMainWindow.Get()) window->SetActive(true);
}

void DailyRewardMenu::Close() {
    DailyRewardMenu* menu = instance.Get();
    eng::Object* window = menu ? menu->dailyRewardMainWindow.Get() : nullptr;
    if (!window || !window->ActiveSelf()) return;
    if (AnimationManager* controller = window->Get<AnimationManager>())
        controller->CloseMenu();
    else
        window->SetActive(false);
}

void DailyRewardMenu::Awake() {
    instance = this;
    plat::DailyRewardsCalendar* c = calendar.Get();
    if (!c) return;
    c->canDouble = [] { return rewarded_video_link::Ready(); };
    // The video's result arrives on a later frame through the main-thread queue; only a video watched
    // to the end earns the doubling.
    c->earnDouble = [](std::function<void()> earned) {
        rewarded_video_link::Show([earned = std::move(earned)](bool watched) {
            if (watched) earned();
        });
    };
    c->closeWindow = [] { DailyRewardMenu::Close(); };
}

void DailyRewardMenu::OnEnable() {
    Open();
}

void DailyRewardMenu::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}
