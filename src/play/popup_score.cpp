/*
 * Records the start time, position and label opacities once, then computes each frame from those
 * records, so rounding never builds up in the motion or the fade.
 */
#include "play/popup_score.h"

#include "engine/core/engine.h"
#include "engine/render/text_renderer.h"

void PopupScoreText::Start() {
    started_ = true;
    startTime_ = engine().clock().Time();
    startPos_ = object().LocalPosition();
    if (const eng::TextRenderer* label = object().GetInChildren<eng::TextRenderer>(true)) {
        colorAlpha_ = label->style.color.a;
        outlineAlpha_ = label->style.outlineColor.a;
    }
}

void PopupScoreText::Update() {
    if (!started_ || life <= 0) return;
    const float t = eng::Clamp01(static_cast<float>(engine().clock().Time() - startTime_) / life);
    const float eased = 1 - (1 - t) * (1 - t);
    object().SetLocalPosition(startPos_ + eng::Vec2{0, rise * eased});
    eng::TextRenderer* label = object().GetInChildren<eng::TextRenderer>(true);
    if (!label) return;
    const float fadeStart = 1 - eng::Clamp01(fadeTime / life);
    // With the defaults the fade starts at 0.55, so t = 0.775 keeps half the opacity. A zero
    // fadeTime puts the start at 1, and the first branch then avoids dividing by zero.
    const float keep = t <= fadeStart ? 1 : 1 - (t - fadeStart) / (1 - fadeStart);
    label->style.color.a = colorAlpha_ * keep;
    label->style.outlineColor.a = outlineAlpha_ * keep;
}
