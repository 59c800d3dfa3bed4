/*
 * Runs one routine that fades the object in and out through its CanvasGroup, then destroys it.
 */
#include "rewards/achievements/achievement_popup_fade.h"

#include "engine/core/engine.h"
#include "engine/ui/canvas_group.h"

void AchievementPopupFade::Start() {
    SetAlpha(0);
    StartRoutine(Fade());
}

void AchievementPopupFade::SetAlpha(float alpha) {
    eng::CanvasGroup* group = object().Get<eng::CanvasGroup>();
    if (!group) group = object().Add<eng::CanvasGroup>();
    group->alpha = alpha < 0 ? 0 : alpha > 1 ? 1 : alpha;
}

eng::Routine AchievementPopupFade::Fade() {
    // A fadeTime of zero or less falls back to 1 s, as dividing by it would break the steps.
    // SetAlpha clamps the overshoot of a fade's last step.
    const float time = fadeTime > 0 ? fadeTime : 1.0f;
    for (float a = 0; a < 1;) {
        co_await eng::NextFrame();
        a += engine().clock().DeltaTime() / time;
        SetAlpha(a);
    }
    co_await eng::Seconds(kHold);
    for (float a = 1; a > 0;) {
        co_await eng::NextFrame();
        a -= engine().clock().DeltaTime() / time;
        SetAlpha(a);
    }
    co_await eng::Seconds(kHold);
    engine().Destroy(&object());
}
