#pragma once
// Internal to the physics module: what the world keeps per collider and per body. Box2D's user data points
// at these records, and the records point back at the engine's objects and components only through Refs.

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/core/handle.h"
#include "engine/physics/body_shape.h"
#include "engine/physics/world_pose.h"

namespace eng {

class Collider;
class Object;
class Rigidbody;
struct BodyRecord;

// One collider in the world: its fixture and where queries sort it.
struct ColliderRecord {
    Ref<Collider> collider;
    Ref<Object> object;
    uint64_t objectId = 0;
    uint64_t serial = 0;
    int layer = 0;
    BodyShape shape;
    b2Fixture* fixture = nullptr;
    BodyRecord* body = nullptr;
    // A layer change waiting for the next step (see WorldState::pendingRefilters): the fixture and the
    // body type when it was asked for.
    bool refilterPending = false;
    b2Fixture* refilterFixture = nullptr;
    b2BodyType refilterBodyType = b2_staticBody;
};

// One object's body, shared by its colliders and its Rigidbody.
struct BodyRecord {
    Ref<Object> object;
    uint64_t objectId = 0;
    b2Body* body = nullptr;
    Ref<Rigidbody> rigidbody;  // empty: a static body that follows the object
    std::vector<ColliderRecord*> colliders;
    WorldPose pose;    // the object's pose when the body was last placed or written back
    size_t index = 0;  // position in WorldState::bodies
};

inline ColliderRecord* RecordOf(b2Fixture* f) {
    return reinterpret_cast<ColliderRecord*>(f->GetUserData().pointer);
}

}  // namespace eng
