// PhysicsWorld: putting colliders and rigidbodies into the world and taking them out.

#include "engine/base/log.h"
#include "engine/core/object.h"
#include "engine/physics/body_mass.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/world_state.h"

namespace eng {
namespace {

// Box2D aborts on changes while it steps; only its callbacks run then, and they only record.
bool Locked(const WorldState& s, const Object& o, const char* what) {
    if (!s.world.IsLocked()) return false;
    Log::Error("{} on \"{}\" changed during a physics step; change the world outside contact callbacks.",
               what, o.Name());
    return true;
}

}  // namespace

bool PhysicsWorld::AttachCollider(Collider& c) {
    WorldState& s = *state_;
    // Attaching twice is harmless: a serial already on record counts as success and nothing is
    // rebuilt.
    if (s.FindCollider(c.Serial())) return true;
    if (Locked(s, c.object(), "Collider")) return false;
    Object& o = c.object();
    BodyRecord* b = s.BodyFor(o);
    if (!b) return false;
    // An existing body may lag behind an object moved since the last sync. The pose must be
    // current before the shape is built from its scale below.
    s.FollowObject(*b);
    auto rec = std::make_unique<ColliderRecord>();
    rec->collider = &c;
    rec->object = &o;
    rec->objectId = o.Id();
    rec->serial = c.Serial();
    rec->layer = o.Layer();
    rec->shape = MakeBodyShape(c.Geometry(), b->pose.scale);
    rec->body = b;
    ColliderRecord* raw = rec.get();
    // The map owns the record. The body's list and the fixture's user data hold raw pointers to
    // it, which stay valid when the map rehashes because the record itself does not move.
    s.colliders[raw->serial] = std::move(rec);
    b->colliders.push_back(raw);
    s.CreateFixture(*raw);
    NormaliseMass(*b->body);
    return true;
}

void PhysicsWorld::DetachCollider(Collider& c) {
    WorldState& s = *state_;
    ColliderRecord* r = s.FindCollider(c.Serial());
    if (!r) return;
    if (Locked(s, c.object(), "Collider")) return;
    // Copied out because the record is freed before the mass and release steps, which still need
    // the body.
    BodyRecord* b = r->body;
    // Goes first, while the record is alive: the fixture's user data points at it, and ending
    // contacts calls the recorder.
    s.DestroyFixture(*r);
    std::erase(b->colliders, r);
    s.colliders.erase(c.Serial());  // frees `r`
    NormaliseMass(*b->body);
    // Goes last, since it may destroy the body and free its record.
    s.ReleaseIfUnused(*b);
}

void PhysicsWorld::RebuildCollider(Collider& c) {
    WorldState& s = *state_;
    ColliderRecord* r = s.FindCollider(c.Serial());
    if (!r || Locked(s, c.object(), "Collider")) return;
    // CreateFixture does nothing while a fixture is set, so the old one has to go first.
    s.DestroyFixture(*r);
    r->shape = MakeBodyShape(c.Geometry(), r->body->pose.scale);
    s.CreateFixture(*r);
    NormaliseMass(*r->body->body);
}

void PhysicsWorld::UpdateColliderTrigger(Collider& c) {
    if (ColliderRecord* r = state_->FindCollider(c.Serial()); r && r->fixture)
        r->fixture->SetSensor(c.IsTrigger());
}

void PhysicsWorld::RefilterCollider(Collider& c) {
    ColliderRecord* r = state_->FindCollider(c.Serial());
    if (!r) return;
    r->layer = c.object().Layer();
    // The record has the new layer at once, but Box2D's contacts are re-judged from the queue at
    // the next FixedStep.
    state_->RequestRefilter(*r);
}

void PhysicsWorld::AttachRigidbody(Rigidbody& rb) {
    WorldState& s = *state_;
    if (Locked(s, rb.object(), "Rigidbody")) return;
    BodyRecord* b = s.BodyFor(rb.object());
    if (!b) return;
    if (Rigidbody* other = b->rigidbody.Get(); other && other != &rb) {
        Log::Error("Object \"{}\" has two enabled Rigidbody components; the second one is ignored.",
                   rb.object().Name());
        return;
    }
    s.FollowObject(*b);
    b->rigidbody = &rb;
    s.movers.push_back(b);
    b->body->SetType(rb.IsKinematic() ? b2_kinematicBody : b2_dynamicBody);
    // A sleeping body stops reporting contacts with shapes moved onto it; bodies here never sleep.
    b->body->SetSleepingAllowed(false);
    // Pushes the settings, velocity and force stored while there was no body onto this one.
    rb.BindBody(b->body);
    rb.ResetInterpolation(b->pose.position);
}

void PhysicsWorld::DetachRigidbody(Rigidbody& rb) {
    WorldState& s = *state_;
    BodyRecord* b = s.FindBody(rb.object().Id());
    // Disabling a second Rigidbody that AttachRigidbody ignored must not strip the body from the
    // first.
    if (!b || b->rigidbody.Get() != &rb) return;
    if (Locked(s, rb.object(), "Rigidbody")) return;
    // Unbinding saves the velocity, so it has to precede the change to static, where Box2D zeroes
    // it. A body moving at (3, 0) would otherwise come back at rest when enabled again.
    rb.BindBody(nullptr);
    b->rigidbody.Reset();
    // Drops the raw pointer before ReleaseIfUnused can free the record; WriteBack would otherwise
    // follow a dangling one.
    std::erase(s.movers, b);
    b->body->SetType(b2_staticBody);
    s.ReleaseIfUnused(*b);
}

}  // namespace eng
