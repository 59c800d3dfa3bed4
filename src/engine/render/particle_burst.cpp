/*
 * Play appends particles at the object's position, Update ages, moves and removes them, and Draw
 * derives size and colour from age alone. Bursts share one list, so a new one joins those still
 * flying.
 */
#include "engine/render/particle_burst.h"
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/render_context.h"

namespace eng {

void ParticleBurst::Play() {
    Random& random = engine().random();
    Vec2 origin = object().Position();
    int n = std::clamp(count, 0, 10000);
    // A lower quality level emits fewer particles.
    if (const Renderer* renderer = engine().Get<Renderer>()) n = renderer->quality().ParticleCount(n);
    for (int i = 0; i < n; ++i) {
        Particle p;
        p.position = origin;
        // Direction 90 with spread 90 gives angles from 45 to 135. Angle, speed and rotation are
        // drawn in this order, and changing it changes what a given seed produces.
        float angle = direction + random.Range(-0.5f * spread, 0.5f * spread);
        // Swapped speed limits still form a valid range.
        float speed = random.Range(std::min(speedMin, speedMax), std::max(speedMin, speedMax));
        p.velocity = Vec2{1, 0}.Rotated(angle) * speed;
        p.rotation = random.Range(0.0f, 360.0f);
        particles_.push_back(p);
    }
}

void ParticleBurst::Update() {
    if (particles_.empty()) return;
    float dt = engine().clock().DeltaTime();
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so gravity already acts in the same step.
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    float life = lifetime;
    std::erase_if(particles_, [life](const Particle& p) { return p.age >= life; });
}

void ParticleBurst::Draw(RenderContext& ctx) {
    if (art.empty() || lifetime <= 0) return;
    for (const Particle& p : particles_) {
        float t = Clamp01(p.age / lifetime);
        float size = startSize + (endSize - startSize) * t;
        if (size <= 0) continue;
        SpriteOptions o;
        o.tint = Color::Lerp(startColor, endColor, t);
        ctx.DrawWorldSprite(art, p.position, {size, size}, p.rotation, o);
    }
}

}  // namespace eng
