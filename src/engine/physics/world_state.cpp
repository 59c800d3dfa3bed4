/*
 * Owns the Box2D world and keeps its bodies and fixtures in step with the records that describe
 * them. A body is made static on first need, follows its object's pose, and goes when its last
 * collider and Rigidbody are gone. Fixtures are replaced rather than resized, and layer changes
 * are queued by collider serial. Callers check that the world is not stepping before they add or
 * remove anything.
 */
#include "engine/physics/world_state.h"

#include "engine/core/object.h"
#include "engine/physics/body_mass.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace eng {

WorldState::WorldState(Vec2 gravity) : world(b2Vec2(gravity.x, gravity.y)) {
    world.SetContactListener(&recorder);
    world.SetContactFilter(&filter);
}

WorldState::~WorldState() {
    // Unbinding reads the velocity from the body, so it has to happen while the world still
    // exists.
    for (auto& b : bodies)
        if (Rigidbody* rb = b->rigidbody.Get()) rb->BindBody(nullptr);
    world.SetContactListener(nullptr);
}

BodyRecord* WorldState::FindBody(uint64_t objectId) const {
    auto it = bodyByObject.find(objectId);
    return it == bodyByObject.end() ? nullptr : it->second;
}

ColliderRecord* WorldState::FindCollider(uint64_t serial) const {
    auto it = colliders.find(serial);
    return it == colliders.end() ? nullptr : it->second.get();
}

BodyRecord* WorldState::BodyFor(Object& o) {
    if (BodyRecord* b = FindBody(o.Id())) return b;
    auto rec = std::make_unique<BodyRecord>();
    rec->object = &o;
    rec->objectId = o.Id();
    rec->pose = PoseOf(o);
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = {rec->pose.position.x, rec->pose.position.y};
    def.angle = rec->pose.rotation * kDegToRad;
    // The record lives on the heap, so this pointer stays valid when its unique_ptr moves to
    // another slot of the vector.
    def.userData.pointer = reinterpret_cast<uintptr_t>(rec.get());
    rec->body = world.CreateBody(&def);
    rec->index = bodies.size();
    BodyRecord* raw = rec.get();
    bodyByObject[raw->objectId] = raw;
    bodies.push_back(std::move(rec));
    return raw;
}

void WorldState::ReleaseIfUnused(BodyRecord& b) {
    if (!b.colliders.empty() || b.rigidbody) return;
    world.DestroyBody(b.body);
    bodyByObject.erase(b.objectId);
    // Copied because the move below already frees the record when it is not the last. Releasing
    // slot 1 of 4 moves the record from slot 3 into slot 1, sets its index to 1 and shortens the
    // vector.
    size_t i = b.index;
    if (i + 1 != bodies.size()) {
        bodies[i] = std::move(bodies.back());
        bodies[i]->index = i;
    }
    bodies.pop_back();  // frees `b`
}

bool WorldState::FollowObject(BodyRecord& b) {
    Object* o = b.object.Get();
    if (!o) return false;
    WorldPose pose = PoseOf(*o);
    // The comparison is exact. WriteBack stores the pose read from the object, so a mover gets
    // past this line when its object, or one of its parents, has been moved since.
    if (pose == b.pose) return true;
    bool rescaled = !(pose.scale == b.pose.scale);
    b.pose = pose;
    b.body->SetTransform({pose.position.x, pose.position.y}, pose.rotation * kDegToRad);
    if (rescaled) {
        // Scale is built into the shape and a body's transform carries none, so each fixture is
        // made again. A collider that is gone gets no new fixture.
        for (ColliderRecord* r : b.colliders) {
            DestroyFixture(*r);
            if (Collider* c = r->collider.Get()) r->shape = MakeBodyShape(c->Geometry(), pose.scale);
            CreateFixture(*r);
        }
        NormaliseMass(*b.body);
    }
    // A body with a Rigidbody was placed by hand here, so interpolation restarts at the new
    // position.
    if (Rigidbody* rb = b.rigidbody.Get()) {
        b.body->SetAwake(true);
        rb->ResetInterpolation(pose.position);
    }
    return true;
}

void WorldState::CreateFixture(ColliderRecord& r) {
    Collider* c = r.collider.Get();
    if (!c || r.fixture) return;
    r.fixture = CreateShapeFixture(*r.body->body, r.shape, c->IsTrigger(), reinterpret_cast<uintptr_t>(&r));
}

void WorldState::RequestRefilter(ColliderRecord& r) {
    // Without a fixture there are no contacts to re-judge. A change from layer 0 to 3 and then to
    // 5 queues one entry, and the record holds 5.
    if (!r.fixture || r.refilterPending) return;
    r.refilterPending = true;
    r.refilterFixture = r.fixture;
    r.refilterBodyType = r.body->body->GetType();
    pendingRefilters.push_back(r.serial);
}

void WorldState::FlushRefilters() {
    for (uint64_t serial : pendingRefilters) {
        ColliderRecord* r = FindCollider(serial);
        // Serials may be stale or repeated. A detached collider is not found, one attached again
        // has a fresh record with no request, and a second entry for the same serial finds the
        // flag already cleared.
        if (!r || !r->refilterPending) continue;
        // Cleared before the checks below, so a request that is left out does not block later
        // ones.
        r->refilterPending = false;
        if (!r->fixture || r->fixture != r->refilterFixture) continue;
        if (r->body->body->GetType() != r->refilterBodyType) continue;
        r->fixture->Refilter();
    }
    pendingRefilters.clear();
}

void WorldState::DestroyFixture(ColliderRecord& r) {
    if (!r.fixture) return;
    // Box2D ends the fixture's contacts inside this call; the recorder notes them for the next dispatch.
    r.body->body->DestroyFixture(r.fixture);
    // Null marks the record as free for CreateFixture, which returns early otherwise.
    r.fixture = nullptr;
}

}  // namespace eng
