/*
 * Turns the pointer's position and button state into hover and press notifications for a set of
 * colliders. Each Update first settles `over`, then starts or continues a press, and last ends it,
 * so later steps rely on the hover state of the same frame. `down` and `over` carry over between
 * frames and make the enter, leave, press and release messages fire only on a change.
 */
#include "services/crosspromo/cp_raycast_view.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"

namespace CrossPromotion {
namespace {

// How far around the pointer's world point a collider still counts as under it, metres.
constexpr float kPointerRadius = 0.001f;

}  // namespace

bool RaycastView::PointerOnColliders() const {
    eng::Engine& e = engine();
    const eng::Input* input = e.Get<eng::Input>();
    const eng::PhysicsWorld* physics = e.Get<eng::PhysicsWorld>();
    eng::Camera* camera = view ? view.Get() : eng::Camera::Main(e);
    // Missing input, physics or camera counts as not over, so Update posts "@out" if the pointer
    // was over before.
    if (!input || !physics || !camera) return false;
    const eng::Vec2 screen{static_cast<float>(input->ScreenWidth()),
                           static_cast<float>(input->ScreenHeight())};
    const eng::Vec2 world = camera->ScreenToWorld(input->PointerPosition(), screen);
    for (const eng::Ref<eng::Collider>& hit : physics->OverlapCircle(world, kPointerRadius))
        if (std::find(colliders.begin(), colliders.end(), hit) != colliders.end()) return true;
    return false;
}

void RaycastView::Update() {
    const eng::Input* input = engine().Get<eng::Input>();
    if (!input) return;
    const bool hit = PointerOnColliders();
    if (hit && !over) {
        over = true;
        Notify(notification + "@over", &object());
    } else if (!hit && over) {
        over = false;
        Notify(notification + "@out", &object());
    }
    const bool pressed = input->PointerHeld() || input->Touches().size() == 1;
    // PointerDown is required, so a press begun elsewhere and dragged onto the colliders does not
    // count.
    if (!down && over && input->PointerDown()) {
        down = true;
        hold = 0;
        Notify(notification + "@down", &object());
    } else if (down && pressed && !input->PointerUp()) {
        // Starts the frame after "@down": three further frames of 0.02 s bring `hold` to 0.06.
        hold += engine().clock().UnscaledDeltaTime();
        Notify(notification + "@hold", &object());
    }
    // Not an else branch: a press and release within one frame posts "@down", "@up" and "@click"
    // in a single Update.
    if (down && (input->PointerUp() || !pressed)) {
        down = false;
        Notify(notification + "@up", &object());
        if (over) Notify(notification + "@click", &object());
        // Cleared after the notifications, so their handlers can still read how long the press
        // lasted.
        hold = 0;
    }
}

}  // namespace CrossPromotion
