// PowerVisual: scale, fade and particles of a power-up visual; raising a visual above a bubble.

#include "play/power_visual.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/particle_burst.h"
#include "engine/render/sprite_renderer.h"

// Records each sprite's size and colour before the first Apply, which scales from these values.
// Sprites added to the subtree later are not animated.
void PowerVisual::Start() {
    std::vector<eng::SpriteRenderer*> found;
    object().GetAllInChildren(found, true);
    for (eng::SpriteRenderer* s : found)
        sprites_.push_back({eng::Ref<eng::SpriteRenderer>(s), s->size, s->color});
    PlayBursts();
    Apply(0);
}

void PowerVisual::Update() {
    const float before = age_;
    age_ += static_cast<float>(engine().clock().DeltaTime());
    // Tested after the age has advanced, so Age() keeps counting even when a zero duration leaves
    // nothing to animate or divide by.
    if (duration <= 0) return;
    // A new cycle shows as a change in the whole number of durations passed: with 0.4, going from
    // 0.39 to 0.41 changes 0 to 1. A long frame that skips several cycles replays the bursts once.
    if (loop && static_cast<int>(age_ / duration) != static_cast<int>(before / duration)) PlayBursts();
    const float t = loop ? std::fmod(age_, duration) / duration : std::min(age_ / duration, 1.0f);
    Apply(t);
}

void PowerVisual::Apply(float t) {
    const float scale = fromScale + (toScale - fromScale) * t;
    const float alpha = fromAlpha + (toAlpha - fromAlpha) * t;
    for (const Sprite& s : sprites_)
        if (eng::SpriteRenderer* r = s.renderer.Get()) {
            // Computed from the recorded size, not the current one; otherwise the scale would
            // compound every frame.
            r->size = s.size * scale;
            r->color = s.color.WithAlpha(s.color.a * alpha);
        }
}

void PowerVisual::PlayBursts() {
    std::vector<eng::ParticleBurst*> bursts;
    object().GetAllInChildren(bursts, true);
    for (eng::ParticleBurst* b : bursts) b->Play();
}

void DrawEffectAbove(eng::Object& effect, const eng::Object& bubble, int places, bool particlesOnly) {
    const eng::SpriteRenderer* picture = bubble.Get<eng::SpriteRenderer>();
    if (!picture) return;
    const int order = picture->sortingOrder + places;
    std::vector<eng::Drawable*> drawables;
    effect.GetAllInChildren(drawables, true);
    // The cast picks out particle bursts when the sprites must keep their own order.
    for (eng::Drawable* d : drawables)
        if (!particlesOnly || dynamic_cast<eng::ParticleBurst*>(d)) d->sortingOrder = order;
}
