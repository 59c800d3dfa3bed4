// Ball, boost role: the rainbow bubble of the colour-ball boost.

#include "board/ball.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"

namespace {
constexpr const char* kRainbowVisual = "Particles/Rainbow";
}  // namespace

void Ball::SetBoost(BoostType kind) {
    object().SetTag("Ball");
    if (kind != BoostType::ColorBallBoost) return;
    if (eng::Object* sparkle = engine().Instantiate(kRainbowVisual, Position(), 0, &object()))
        sparkle->SetLocalPosition({0, 0});
    colorBoost = true;
    if (eng::SpriteRenderer* picture = Picture()) {
        if (!boosts.empty()) picture->art = boosts[0];
        picture->visible = true;
    }
    // The object keeps its scale: the bubble's colliders and its landing follow the object's scale, and
    // the rainbow picture is drawn at the size of every other bubble.
}
