/*
 * Slides the window with tweens and toggles the category tabs. Show, Hide and OnDisable each kill
 * the running tween first, so two moves never compete for the position.
 */
#include "rewards/achievements/achievement_window.h"

#include "engine/core/engine.h"
#include "rewards/achievements/achievement_checker.h"

void AchievementView::OnEnable() {
    // Recorded once, so later enabling cannot replace the resting position that Hide returns to.
    if (restKnown_) return;
    rest_ = object().LocalPosition();
    restKnown_ = true;
}

void AchievementView::OnDisable() {
    // Hidden with the window (the back key): it slides in from its rest again next time.
    engine().tweens().KillAll(&object());
    object().SetLocalPosition(rest_);
    shown_ = false;
}

void AchievementView::Show() {
    shown_ = true;
    engine().tweens().KillAll(&object());
    // Unscaled, so the slide also runs while game time is stopped.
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
    // The list alone decides the state; the highlight follows it.
    const bool on = !On();
    if (eng::Object* h = highlight.Get()) h->SetActive(on);
    if (eng::Object* l = achievementList.Get()) l->SetActive(on);
}

void AchievementRunButton::OnClick() {
    AchievementChecker::LoadAchievementScene(true);
}
