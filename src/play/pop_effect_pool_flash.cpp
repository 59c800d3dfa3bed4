/*
 * Turns game time since the last showing into a progress of 0 to 1 and draws size, opacity and
 * visibility from it, so a reused object restarts cleanly.
 */
#include "play/pop_effect_pool_flash.h"

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"

void PopFlash::OnEnable() {
    shownAt_ = engine().clock().Time();
    Apply(0);
}

void PopFlash::Update() {
    if (duration <= 0) return;
    Apply(eng::Clamp01(static_cast<float>(engine().clock().Time() - shownAt_) / duration));
}

void PopFlash::Apply(float t) {
    eng::SpriteRenderer* sprite = picture.Get();
    if (!sprite) return;
    // Fast at first, settling at the end.
    const float eased = 1 - (1 - t) * (1 - t);
    // With the default scales, t = 0.5 gives eased 0.75 and a scale of 0.45 + 0.8 * 0.75 = 1.05.
    sprite->object().SetLocalScale(startScale + (endScale - startScale) * eased);
    sprite->color.a = startAlpha * (1 - t);
    sprite->visible = t < 1;
}
