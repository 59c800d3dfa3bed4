#pragma once
// A snapshot of the colliders on some layers, bucketed on a uniform grid, that answers circle overlap
// queries exactly as PhysicsWorld::OverlapCircle does (the same shape test, the same order) without walking
// Box2D's tree. For passes that ask hundreds of small questions about a scene that does not move meanwhile:
// build it once, query it many times. It holds no pointer into the world: the colliders are Refs, and a
// collider changed or moved after Build is seen as it was.

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/handle.h"

namespace eng {

class Collider;
class PhysicsWorld;

class OverlapGrid {
public:
    OverlapGrid();
    ~OverlapGrid();
    OverlapGrid(const OverlapGrid&) = delete;
    OverlapGrid& operator=(const OverlapGrid&) = delete;

    // Takes every collider in the world on the mask's layers, as the world has it placed now (call
    // PhysicsWorld::SyncTransforms first after moving objects). `cellSize` is the bucket size in metres:
    // about the size of the colliders and of the query circles works best. A cell size that is not a
    // positive finite number falls back to 1 m.
    void Build(const PhysicsWorld& world, uint32_t mask, Vec2 cellSize);
    void Clear();

    // Every collider of the snapshot overlapping the circle (touching counts), ordered by object creation
    // id, then collider creation order, into `out` (cleared first); returns the count. A negative or
    // non-finite radius finds nothing.
    size_t OverlapCircle(Vec2 center, float radius, std::vector<Ref<Collider>>& out) const;
    // The same as raw pointers for use within one call, without the colliders destroyed since Build.
    size_t OverlapCircle(Vec2 center, float radius, std::vector<Collider*>& out) const;

    // The same as indices into the snapshot (0 .. Size() - 1, fixed until the next Build), for callers
    // that keep their own table per collider of the snapshot.
    size_t OverlapCircleIndices(Vec2 center, float radius, std::vector<uint32_t>& out) const;
    // The collider of snapshot entry `index`, or nullptr once it is destroyed (or for a bad index).
    Collider* ColliderAt(size_t index) const;

    size_t Size() const;

private:
    struct Data;
    Data* data_;
};

}  // namespace eng
