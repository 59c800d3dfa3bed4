/*
 * Restarts the child particle bursts on enable, then drives the flash from the clock time elapsed
 * since.
 */
#include "play/fireworks_spark.h"

#include <vector>

#include "engine/core/engine.h"
#include "engine/render/particle_burst.h"
#include "engine/render/sprite_renderer.h"

void FireworkSpark::OnEnable() {
    shownAt_ = engine().clock().Time();
    std::vector<eng::ParticleBurst*> bursts;
    object().GetAllInChildren(bursts);
    for (eng::ParticleBurst* burst : bursts) {
        burst->Clear();
        burst->Play();
    }
    Apply(0);
}

void FireworkSpark::Update() {
    // Avoids dividing by zero; the flash then stays as Apply(0) left it.
    if (duration <= 0) return;
    Apply(eng::Clamp01(static_cast<float>(engine().clock().Time() - shownAt_) / duration));
}

void FireworkSpark::Apply(float t) {
    eng::SpriteRenderer* sprite = flash.Get();
    if (!sprite) return;
    // Cubic ease-out: at t = 0.5 eased is 0.875, giving scale 0.9, while fading only starts there.
    const float eased = 1 - (1 - t) * (1 - t) * (1 - t);
    sprite->object().SetLocalScale(0.2f + 0.8f * eased);
    sprite->object().SetLocalRotation(25.0f * t);
    sprite->color.a = t < 0.5f ? 1.0f : 1 - (t - 0.5f) * 2;
    sprite->visible = t < 1;
}
