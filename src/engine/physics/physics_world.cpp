/*
 * Drives the fixed step: poses flow from objects to bodies, Box2D advances, and the results flow
 * back to the objects before contact hooks run. BodyRecord::pose ties the two directions together:
 * WriteBack stores the pose it reads back from the object, and SyncTransforms moves just those
 * bodies whose object now stands elsewhere. Hooks are dispatched after Step has returned, when the
 * world is unlocked and can be changed again.
 */
#include "engine/physics/physics_world.h"

#include "engine/base/log.h"
#include "engine/core/object.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/world_state.h"

namespace eng {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

bool ValidLayer(int layer) {
    return layer >= 0 && layer < Layers::kMax;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Vec2 gravity) : state_(std::make_unique<WorldState>(gravity)) {}

PhysicsWorld::~PhysicsWorld() = default;

Vec2 PhysicsWorld::Gravity() const {
    b2Vec2 g = state_->world.GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    state_->world.SetGravity({gravity.x, gravity.y});
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        Log::Error("SetLayerCollision({}, {}): layers are 0..31; the collision matrix is unchanged.", a, b);
        return;
    }
    // Returning here spares a refilter of every fixture on both layers when nothing changes.
    if (state_->filter.Collide(a, b) == collide) return;
    state_->filter.Set(a, b, collide);
    // Existing contacts between those layers are re-judged (and new ones found) at the next step.
    for (auto& [serial, r] : state_->colliders)
        if (r->fixture && (r->layer == a || r->layer == b)) r->fixture->Refilter();
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    return ValidLayer(a) && ValidLayer(b) && state_->filter.Collide(a, b);
}

size_t PhysicsWorld::BodyCount() const {
    return static_cast<size_t>(state_->world.GetBodyCount());
}

void PhysicsWorld::SyncTransforms() {
    // Box2D forbids SetTransform while it steps, so a call from inside a callback does nothing.
    if (state_->world.IsLocked()) return;
    for (auto& b : state_->bodies) state_->FollowObject(*b);
}

void PhysicsWorld::FixedStep(Engine&, float dt) {
    SyncTransforms();
    // Comes after SyncTransforms, which may rebuild fixtures after a scale change and so make
    // their queued refilters unnecessary.
    state_->FlushRefilters();
    state_->world.Step(dt, kVelocityIterations, kPositionIterations);
    WriteBack();
    DispatchContacts();
}

void PhysicsWorld::WriteBack() {
    for (BodyRecord* b : state_->movers) {
        Object* o = b->object.Get();
        // A record can outlast its object; its body then moves on without a write-back.
        if (!o) continue;
        b2Vec2 p = b->body->GetPosition();
        o->SetPosition({p.x, p.y});
        o->SetRotation(b->body->GetAngle() * kRadToDeg);
        // The pose read back (not the body's) is what the next step compares against.
        b->pose = PoseOf(*o);
        if (Rigidbody* rb = b->rigidbody.Get()) rb->RecordStep({p.x, p.y});
    }
}

void PhysicsWorld::DispatchContacts() {
    state_->tracker.Apply(state_->recorder.Take());
    state_->tracker.Dispatch();
}

}  // namespace eng
