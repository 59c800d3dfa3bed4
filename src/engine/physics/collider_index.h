#pragma once
// An index of colliders the caller picks, placed as the physics world places them (each object's world
// pose), worked out from the objects alone: no Box2D query, no transform sync. Circle queries answer as
// PhysicsWorld::OverlapCircle does over the same colliders: the same exact shape test, ordered by object
// creation id, then collider creation order. For passes that ask hundreds of small questions of shapes that
// hold still meanwhile, whose caller keeps its own table per object: each collider carries the caller's key.
//
// The buckets are the cells of a staggered grid (rows `pitch.y` apart going down from `origin`, cells
// `pitch.x` apart, odd rows shifted right by `rowShift`): each collider sits in the cell its shape's centre
// falls in, so a board laid out on that grid has about one shape a bucket; a query looks in the ring of
// cells its circle can reach, widened by the largest shape of the index.

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/physics/world_pose.h"

namespace eng {

class Collider;
class Object;

class ColliderIndex {
public:
    struct Layout {
        Vec2 origin{};       // the centre of cell (0, 0)
        Vec2 pitch{1, 1};    // cell distance in a row, row distance (downwards)
        float rowShift = 0;  // odd rows (counted from row 0) are shifted right by this much
    };

    ColliderIndex();
    ~ColliderIndex();
    ColliderIndex(const ColliderIndex&) = delete;
    ColliderIndex& operator=(const ColliderIndex&) = delete;

    // Where `o` stands in the world, as its body is placed: take it once per object and hand it to Add for
    // each of its colliders. Its position equals o.Position().
    static WorldPose PoseOf(const Object& o) { return eng::PoseOf(o); }

    // Empties the index before the next round of Add and Build (the last build is kept for comparison).
    void Clear();
    // Adds `collider` of the object standing at `pose`, tagged with the caller's `key`. A collider that has
    // no shape in the physics world now (disabled, inactive, no world) is not added: false.
    bool Add(const Collider& collider, const WorldPose& pose, uint32_t key);
    // Buckets what was added; call after the last Add and before the first query. A pitch that is not a
    // positive finite number falls back to 1 m; a layout far from the shapes only costs speed.
    void Build(const Layout& layout);

    // The keys of every collider overlapping the circle (touching counts), in the physics query's order,
    // into `keys` (cleared first); returns the count. A negative or non-finite radius or centre finds
    // nothing. An object with two colliders overlapping is listed twice, as the physics query lists it.
    size_t OverlapCircle(Vec2 center, float radius, std::vector<uint32_t>& keys) const;

    // Colliders added.
    size_t Size() const;

    // Which build of which index answered a query: a caller that keeps an answer keeps this with it.
    struct Stamp {
        uint64_t instance = 0;
        uint64_t generation = 0;
        bool operator==(const Stamp&) const = default;
    };
    // The stamp of the current build.
    Stamp Current() const;
    // True when the query of this circle would give the same answer now as it gave in build `since` of
    // this index: no shape in any bucket it looks in was added, removed, moved or reshaped since (the last
    // build is compared bucket by bucket with the one before; a change of layout, of the largest shape or
    // of the grid's extent starts a new history). False for a stamp of another index, an empty index, or
    // when it cannot tell.
    bool AnswerUnchangedSince(Stamp since, Vec2 center, float radius) const;

private:
    struct Data;
    Data* data_;
};

}  // namespace eng
