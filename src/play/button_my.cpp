/*
 * Turns a press on this object's collider into a launcher swap through mainscript::ChangeBoost.
 * Update drops unsuitable presses first and runs the physics query in Contains last.
 */
#include "play/button_my.h"

#include "board/level_data.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "play/game_event.h"
#include "play/mainscript.h"

bool ButtonMy::Contains(eng::Vec2 world) const {
    auto* physics = engine().Get<eng::PhysicsWorld>();
    if (!physics) return false;
    // A tiny circle stands in for a point. The hits are all searched because other colliders may
    // overlap the button there.
    for (const auto& c : physics->OverlapCircle(world, 0.01f))
        if (c && &c->object() == &object()) return true;
    return false;
}

void ButtonMy::Update() {
    auto* input = engine().Get<eng::Input>();
    if (!input || !input->PointerDown() || input->PointerOverWidget()) return;
    // With 2 moves left the swap is allowed, with 1 it is not.
    if (GameEvent::Status() != GameState::Playing || LevelData::LimitAmount() <= 1) return;
    eng::Camera* cam = eng::Camera::Main(engine());
    mainscript* session = mainscript::Instance.Get();
    if (!cam || !session) return;
    eng::Vec2 screen{static_cast<float>(input->ScreenWidth()), static_cast<float>(input->ScreenHeight())};
    if (Contains(cam->ScreenToWorld(input->PointerPosition(), screen))) session->ChangeBoost();
}
