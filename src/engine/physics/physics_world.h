#pragma once
// The physics subsystem on Box2D 2.4: one world in metres, stepped at the engine's fixed 0.02 s.
// Add it once at start-up with engine.AddSubsystem<PhysicsWorld>(), before any collider is created.
//
// One FixedStep, in this order:
//   1. bodies that follow their objects (static bodies, kinematic bodies, and any body whose object was
//      moved by hand) take their object's world transform; unchanged ones are skipped;
//   2. the Box2D step (its contact listener only records);
//   3. dynamic and kinematic bodies write their position and rotation back to their objects;
//   4. contact hooks on the enabled components of both objects: trigger or collision, enter/stay/exit.
// A contact that ends outside a step (a collider disabled or destroyed, a layer change) reports its exit
// after the next step. Contacts need at least one dynamic body, as in Box2D.
//
// Queries see every enabled collider (triggers included) on the layers of their mask, at the place where
// the last step (or SyncTransforms) put it; a collider added since then is where its object was when it
// was added.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/handle.h"
#include "engine/core/layers.h"
#include "engine/core/subsystem.h"
#include "engine/physics/raycast_hit.h"

namespace eng {

class Collider;
class Rigidbody;
struct WorldState;

class PhysicsWorld : public Subsystem {
public:
    // Casts longer than this (metres) are cut to it.
    static constexpr float kMaxCastDistance = 100000.0f;

    explicit PhysicsWorld(Vec2 gravity = {0.0f, -9.81f});
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // World gravity, metres per second squared.
    Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);

    // The layer collision matrix for contacts (queries ignore it): whether colliders on layers `a` and `b`
    // touch. Every pair collides by default. Layers outside 0..31 log an error and change nothing.
    void SetLayerCollision(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;

    // Moves every body that follows its object to the object's transform now (FixedStep does it first
    // anyway); for queries right after moving objects within a frame.
    void SyncTransforms();

    // ---- queries (results are in the documented order) ----
    // Every enabled collider on the mask's layers overlapping the circle (touching counts), ordered by
    // object creation id, then collider creation order. A negative radius logs an error and finds nothing.
    std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius, uint32_t mask = Layers::kAll) const;
    // The same into `out` (cleared first); returns the count. Lets hot loops reuse one vector.
    size_t OverlapCircle(Vec2 center, float radius, uint32_t mask, std::vector<Ref<Collider>>& out) const;
    // The nearest collider crossed by the ray within `maxDistance` metres. A collider containing the origin
    // is hit at distance 0. Ties go to the lower object id, then collider serial. A zero direction or a
    // negative distance logs an error and hits nothing.
    std::optional<RaycastHit> Raycast(Vec2 origin, Vec2 direction, float maxDistance,
                                      uint32_t mask = Layers::kAll) const;
    // Every collider crossed by the ray, nearest first (colliders containing the origin first, at 0).
    std::vector<RaycastHit> RaycastAll(Vec2 origin, Vec2 direction, float maxDistance,
                                       uint32_t mask = Layers::kAll) const;
    // Every collider crossed by the segment from `from` to `to`, nearest to `from` first; those containing
    // `from` come first at distance 0.
    std::vector<RaycastHit> Linecast(Vec2 from, Vec2 to, uint32_t mask = Layers::kAll) const;

    // Number of Box2D bodies (one per object with enabled colliders or an enabled Rigidbody).
    size_t BodyCount() const;

    // ---- Subsystem ----
    void FixedStep(Engine& engine, float dt) override;

    // ---- used by colliders and rigidbodies (outside a step only) ----
    // Puts the collider's shape on its object's body (creating the body); false when it cannot.
    bool AttachCollider(Collider& c);
    void DetachCollider(Collider& c);
    // Rebuilds the shape after a change of offset or size.
    void RebuildCollider(Collider& c);
    void UpdateColliderTrigger(Collider& c);
    // Re-reads the object's layer.
    void RefilterCollider(Collider& c);
    // Makes the object's body dynamic or kinematic and binds it to the Rigidbody.
    void AttachRigidbody(Rigidbody& rb);
    // Turns the body back into a static one that follows the object (or removes it if it has no shape).
    void DetachRigidbody(Rigidbody& rb);

private:
    friend class OverlapGrid;
    void WriteBack();
    void DispatchContacts();

    std::unique_ptr<WorldState> state_;
};

}  // namespace eng
