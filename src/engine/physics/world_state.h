#pragma once
// Internal to the physics module: the Box2D world and the records of bodies and colliders, shared by the
// files that implement PhysicsWorld.

#include <box2d/box2d.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/contact_tracker.h"
#include "engine/physics/layer_filter.h"
#include "engine/physics/physics_records.h"

namespace eng {

struct WorldState {
    explicit WorldState(Vec2 gravity);
    ~WorldState();

    // The body record of `o`, creating a static body at its pose (never while Box2D is stepping).
    BodyRecord* BodyFor(Object& o);
    BodyRecord* FindBody(uint64_t objectId) const;
    // Removes the body when it has no shape and no Rigidbody left.
    void ReleaseIfUnused(BodyRecord& b);
    // Moves the body to its object's pose if that changed (rebuilding shapes after a change of scale).
    // Returns false when the object is gone.
    bool FollowObject(BodyRecord& b);
    void CreateFixture(ColliderRecord& r);
    void DestroyFixture(ColliderRecord& r);
    ColliderRecord* FindCollider(uint64_t serial) const;
    // A layer change of `r`: Box2D re-judges its contacts and looks for new pairs at the next step.
    void RequestRefilter(ColliderRecord& r);
    // Hands the layer changes asked for since the last step to Box2D, in the order they were asked for.
    // Contacts only change inside a step, so this right before the step is as if each had been handed
    // over at once. One is left out when Box2D has since done its work anyway: the body changed type
    // (which ends every contact of the body and looks for pairs of all its shapes again) or the fixture
    // was made anew (a new fixture has no contacts, and its pairs are looked for).
    void FlushRefilters();

    ContactRecorder recorder;
    LayerFilter filter;
    ContactTracker tracker;
    b2World world;
    std::vector<std::unique_ptr<BodyRecord>> bodies;
    std::vector<BodyRecord*> movers;  // bodies with a Rigidbody, in the order they got it
    std::unordered_map<uint64_t, BodyRecord*> bodyByObject;
    std::unordered_map<uint64_t, std::unique_ptr<ColliderRecord>> colliders;  // by collider serial
    // Serials of the colliders whose layer changed since the last step, in order.
    std::vector<uint64_t> pendingRefilters;
};

}  // namespace eng
