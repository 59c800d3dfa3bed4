#include "rewards/achievements/achievement_window.h"

#include "engine/core/engine.h"
#include "rewards/achievements/achievement_checker.h"

void AchievementView::OnEnable() {
    rest_ = object().LocalPosition();
}

void AchievementView::Show() {
    shown_ = true;
    engine().tweens().KillAll(&object());
    engine().tweens().LocalMove(&object(), {0, 0}, kShowTime, eng::Ease::InOutBack).SetUnscaled();
}

void AchievementView::Hide() {
    shown_ = false;
    engine().tweens().KillAll(&object());
    engine().tweens().LocalMove(&object(), rest_, kHideTime, eng::Ease::InOutBack).SetUnscaled();
}

void AchievementView::Switch() {
    if (shown_)
        Hide();
    else
        Show();
}

bool AchievementButton::On() const {
    const eng::Object* list = achievementList.Get();
    return list && list->ActiveSelf();
}

void AchievementButton::OnClick() {
    const bool on = !On();
    if (eng::Object* h = highlight.Get()) h->SetActive(on);
    if (eng::Object* l = achievementList.Get()) l->SetActive(on);
}

void AchievementRunButton::OnClick() {
    AchievementChecker::LoadAchievementScene(true);
}
