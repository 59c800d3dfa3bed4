// Ball, neighbour rule of a matched bubble: bubbles tagged "light" clear their row, bubbles tagged "cloud"
// change colour.

#include <vector>

#include "board/ball.h"
#include "board/board_layers.h"
#include "board/color_manager.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "play/game_event.h"
#include "play/mainscript.h"

namespace {
constexpr float kLightRadius = 0.5f;
// Only this many of the bubbles found are looked at.
constexpr size_t kLightLookAt = 10;
}  // namespace

void Ball::FindLight(Ball* activatedByBall) {
    eng::PhysicsWorld* world = engine().Get<eng::PhysicsWorld>();
    if (!world) return;
    const std::vector<eng::Ref<eng::Collider>> hits = world->OverlapCircle(
        Position(), kLightRadius, board_layers::LayerMask(engine(), board_layers::kBall));
    const eng::Ref<Ball> activated(activatedByBall);
    for (size_t i = 0; i < hits.size() && i < kLightLookAt; ++i) {
        eng::Object* o = hits[i] ? &hits[i]->object() : nullptr;
        if (!o || GameEvent::Status() != GameState::Playing) continue;
        if (o->Tag() == "light") {
            if (mainscript* session = mainscript::Instance.Get()) {
                session->DestroySingle(o);
                if (Ball* a = activated.Get()) session->DestroySingle(&a->object());
            }
        } else if (o->Tag() == "cloud") {
            if (ColorManager* colors = o->Get<ColorManager>()) colors->ChangeRandomColor();
        }
    }
}
