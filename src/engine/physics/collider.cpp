/*
 * Ties a collider's life cycle and property changes to the physics world. Enabling attaches it and
 * records the outcome in inWorld_, and disabling or destroying detaches it. Setters store the new
 * value first and notify the world only while that flag is set, so changes made earlier simply
 * wait for the attach.
 */
#include "engine/physics/collider.h"

#include <atomic>
#include <cmath>

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"

namespace eng {
namespace {

// Incremented before use, so the first collider gets serial 1; being atomic, it gives no serial
// twice even across threads.
std::atomic<uint64_t> gLastSerial{0};

}  // namespace

Collider::Collider() : serial_(++gLastSerial) {}

Collider::~Collider() = default;

PhysicsWorld* Collider::World() const {
    return engine().Get<PhysicsWorld>();
}

void Collider::SetOffset(Vec2 offset) {
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) {
        Log::Error("Collider offset on \"{}\" must be finite; it is unchanged.", object().Name());
        return;
    }
    offset_ = offset;
    ShapeChanged();
}

void Collider::SetTrigger(bool on) {
    if (on == trigger_) return;
    trigger_ = on;
    if (inWorld_)
        if (PhysicsWorld* w = World()) w->UpdateColliderTrigger(*this);
}

void Collider::ShapeChanged() {
    if (inWorld_)
        if (PhysicsWorld* w = World()) w->RebuildCollider(*this);
}

void Collider::OnEnable() {
    PhysicsWorld* w = World();
    if (!w) {
        Log::Error("Collider on \"{}\" has no physics world; add PhysicsWorld to the engine first.",
                   object().Name());
        return;
    }
    // A refused attach leaves the flag false, and later changes and OnDisable then skip the world.
    inWorld_ = w->AttachCollider(*this);
}

void Collider::OnDisable() {
    if (!inWorld_) return;
    if (PhysicsWorld* w = World()) w->DetachCollider(*this);
    inWorld_ = false;
}

void Collider::OnDestroy() {
    // Does nothing after an earlier OnDisable, which cleared inWorld_, so the collider is not
    // detached twice.
    OnDisable();
}

void Collider::OnLayerChanged() {
    if (inWorld_)
        if (PhysicsWorld* w = World()) w->RefilterCollider(*this);
}

}  // namespace eng
