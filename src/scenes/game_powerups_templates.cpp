// The templates of the power-up visuals: the blast, the leaf, the wave and the rainbow sparkle.

#include "engine/core/engine.h"
#include "engine/render/particle_burst.h"
#include "engine/render/sprite_renderer.h"
#include "play/begin_leaf_animation.h"
#include "play/power_visual.h"
#include "scenes/game_powerups.h"

namespace {

// Above the bubbles (order 5, launcher 15) and under the pop effects (120).
constexpr int kVisualOrder = 60;

// Sets what the bursts have in common and returns the burst, so that the caller can tune lifetime,
// speed and size; whatever it leaves alone keeps the component's defaults.
eng::ParticleBurst* AddBurst(eng::Object* parent, const char* name, int count, eng::Color from,
                             eng::Color to) {
    eng::ParticleBurst* burst = parent->CreateChild(name)->Add<eng::ParticleBurst>();
    burst->count = count;
    burst->startColor = from;
    burst->endColor = to;
    // One above the sprite, so the particles are drawn over it.
    burst->sortingOrder = kVisualOrder + 1;
    return burst;
}

eng::Object* MakeFire(eng::Engine& engine, eng::Object* parent) {
    eng::Object* o = engine.CreateObject("FireEffect", parent);
    o->Add<eng::SpriteRenderer>("fire_burst", eng::Vec2{0.95f, 0.95f}, kVisualOrder);
    PowerVisual* life = o->Add<PowerVisual>();
    life->duration = 0.45f;
    // The scale runs from 0.35 to 1.25 within 0.45 s, so the 0.95 sprite grows from about 0.33 to
    // 1.19 units.
    life->fromScale = 0.35f;
    life->toScale = 1.25f;
    // The end colour has alpha 0, so the sparks fade out as they darken.
    eng::ParticleBurst* sparks =
        AddBurst(o, "Sparks", 9, eng::Color::Hex(0xFFD23A), eng::Color::Hex(0xD01800, 0));
    sparks->lifetime = 0.5f;
    sparks->speedMin = 0.8f;
    sparks->speedMax = 2.4f;
    sparks->gravity = -1.5f;
    sparks->startSize = 0.22f;
    return o;
}

eng::Object* MakeLeaf(eng::Engine& engine, eng::Object* parent) {
    eng::Object* o = engine.CreateObject("LeafEffect", parent);
    o->Add<eng::SpriteRenderer>("leaf", eng::Vec2{0.9f, 0.9f}, kVisualOrder);
    // Unlike the fire and the wave, the leaf has no PowerVisual; its behaviour comes from these
    // two components.
    o->Add<BeginLeafAnimation>();
    o->Add<LeafGrow>();
    return o;
}

eng::Object* MakeWave(eng::Engine& engine, eng::Object* parent) {
    eng::Object* o = engine.CreateObject("WaterEffect", parent);
    o->Add<eng::SpriteRenderer>("wave", eng::Vec2{0.95f, 0.85f}, kVisualOrder);
    PowerVisual* life = o->Add<PowerVisual>();
    life->duration = 0.35f;
    life->fromScale = 0.45f;
    life->toScale = 1.1f;
    // The wave stays mostly opaque to its end, while its drops fade to alpha 0.
    life->toAlpha = 0.85f;
    eng::ParticleBurst* drops =
        AddBurst(o, "Drops", 6, eng::Color::Hex(0xBFEFFF), eng::Color::Hex(0x1E7FD8, 0));
    drops->lifetime = 0.55f;
    drops->speedMin = 1.0f;
    drops->speedMax = 2.2f;
    drops->spread = 120.0f;
    drops->startSize = 0.16f;
    return o;
}

eng::Object* MakeRainbow(eng::Engine& engine, eng::Object* parent) {
    eng::Object* o = engine.CreateObject("Rainbow", parent);
    PowerVisual* life = o->Add<PowerVisual>();
    // Looping, unlike the one-shot fire and wave, so whoever creates the sparkle also decides when
    // it goes.
    life->loop = true;
    life->duration = 0.5f;
    // Four bursts of 2 particles give 8 in four colours. Each hex value is used twice, opaque at
    // the start and with alpha 0 at the end, so a particle fades without changing hue.
    for (const auto& [name, colour] : {std::pair{"Red", 0xFF3B3B}, std::pair{"Yellow", 0xFFD21F},
                                       std::pair{"Blue", 0x2F7BFF}, std::pair{"Green", 0x35D04A}}) {
        eng::ParticleBurst* b = AddBurst(o, name, 2, eng::Color::Hex(colour), eng::Color::Hex(colour, 0));
        b->lifetime = 0.7f;
        b->speedMin = 0.3f;
        b->speedMax = 0.7f;
        b->gravity = 0;
        b->startSize = 0.14f;
        b->endSize = 0.02f;
        // Replaces the 61 set by AddBurst: the sparkle stays just above the bubbles (5) and the
        // launcher (15), but below the other power-up visuals.
        b->sortingOrder = 20;
    }
    return o;
}

}  // namespace

namespace game_powerups {

// The strings are the keys the visuals are created by, so a renamed key must change at its users
// too. The slash in "Particles/Rainbow" is part of the key.
void RegisterPowerupTemplates(eng::Engine& engine) {
    engine.RegisterTemplate("fire_effect", MakeFire);
    engine.RegisterTemplate("leaf_effect", MakeLeaf);
    engine.RegisterTemplate("water_effect", MakeWave);
    engine.RegisterTemplate("Particles/Rainbow", MakeRainbow);
}

}  // namespace game_powerups
