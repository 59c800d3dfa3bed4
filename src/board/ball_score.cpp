// Ball, scoring role: the points of a burst and the effects shown where a bubble bursts.

#include <set>
#include <string>

#include "board/ball.h"
#include "board/pop_colors.h"
#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/render/particle_burst.h"
#include "play/mainscript.h"

namespace {
constexpr const char* kPopEffect = "pop_effect";
// Effects are removed after this many seconds.
constexpr float kEffectLife = 1.0f;

// Instantiates `name` at `at`, logging a missing template once per name.
eng::Object* MakeEffect(eng::Engine& engine, const std::string& name, eng::Vec2 at) {
    static std::set<std::string> reported;
    if (!engine.HasTemplate(name)) {
        if (reported.insert(name).second)
            eng::Log::Error("Effect template \"{}\" is not registered; register it with the game scene",
                            name);
        return nullptr;
    }
    eng::Object* effect = engine.Instantiate(name, at);
    if (effect) engine.Destroy(effect, kEffectLife);
    return effect;
}
}  // namespace

void Ball::PopupScore(int value, eng::Vec2) {
    mainscript::Score(mainscript::Score() + value);
}

void Ball::SetExplEffectPositionAndRotation() {
    eng::Object* effect = MakeEffect(engine(), kPopEffect, Position());
    if (!effect) return;
    if (eng::ParticleBurst* burst = effect->GetInChildren<eng::ParticleBurst>()) {
        burst->startColor = PopColor(Color());
        burst->Play();
    }
}

void Ball::SpawnEffect(const std::string& templateName) const {
    eng::Object* effect = MakeEffect(engine(), templateName, Position());
    if (!effect) return;
    if (eng::ParticleBurst* burst = effect->GetInChildren<eng::ParticleBurst>()) burst->Play();
}
