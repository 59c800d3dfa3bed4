#pragma once
// AchievementPopupFade: the earned pop-up's life. Its opacity rises from 0 to 1 by deltaTime / fadeTime
// a frame, holds for kHold seconds, falls back to 0 the same way, waits kHold seconds more, and the
// pop-up is destroyed. The opacity is the CanvasGroup on the pop-up's object. Main thread only.

#include "engine/core/component.h"
#include "engine/core/routine.h"

class AchievementPopupFade : public eng::Component {
public:
    static constexpr double kHold = 2.0;
    // Seconds of each fade.
    float fadeTime = 3.0f;

    void Start() override;

private:
    eng::Routine Fade();
    void SetAlpha(float alpha);
};
