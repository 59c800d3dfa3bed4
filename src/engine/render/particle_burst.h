#pragma once
// ParticleBurst: a one-shot spray of sprites (bubble pops, sparkles). Play() emits `count` particles at
// the object's position; they fly outwards, fall with gravity, shrink and fade over their lifetime,
// driven by game time. Particles stay where they were emitted in the world (moving the object later
// does not drag them). Directions and speeds come from the engine's seeded random generator.

#include <string>
#include <vector>

#include "engine/render/drawable.h"

namespace eng {

class ParticleBurst : public Drawable {
public:
    int count = 12;                                // particles per Play()
    std::string art = "particle";                  // sprite of each particle
    Color startColor;                              // colour at emission
    Color endColor = Color::White().WithAlpha(0);  // colour at the end of a particle's life
    float lifetime = 0.6f;                         // seconds of game time
    float speedMin = 1.0f;                         // world units per second
    float speedMax = 3.0f;
    float gravity = 6.0f;     // world units per second², pulling down
    float startSize = 0.25f;  // world units
    float endSize = 0.05f;
    float direction = 90.0f;  // degrees counter-clockwise from +x (90 is up)
    float spread = 360.0f;    // degrees around `direction` particles are emitted into

    // Emits a burst now (adds to any particles still flying).
    void Play();
    // Particles still alive.
    size_t AliveCount() const { return particles_.size(); }
    bool IsPlaying() const { return !particles_.empty(); }
    // Removes every particle.
    void Clear() { particles_.clear(); }

    void Update() override;
    void Draw(RenderContext& ctx) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float rotation = 0;
    };
    std::vector<Particle> particles_;
};

}  // namespace eng
