// PhysicsWorld queries: circle overlap, ray casts and line casts, in a stable documented order.

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/world_state.h"

namespace eng {
namespace {

// Shorter casts only test what contains their origin (Box2D rejects zero-length rays).
constexpr float kMinCastLength = 1e-6f;

bool OnMask(const ColliderRecord& r, uint32_t mask) {
    return (mask >> r.layer) & 1u;
}

// Serial only breaks ties within one object, which gives results a fixed order whatever order
// Box2D's tree reports them in.
bool ByCreation(const ColliderRecord* a, const ColliderRecord* b) {
    return a->objectId != b->objectId ? a->objectId < b->objectId : a->serial < b->serial;
}

// Collects the records that pass the layer and exact shape tests. The tree query compares bounding
// boxes only, so a circle near a box's corner can be reported here without touching the shape.
class OverlapCallback : public b2QueryCallback {
public:
    OverlapCallback(b2Vec2 c, float r, uint32_t m, std::vector<const ColliderRecord*>& out)
        : center(c), radius(r), mask(m), hits(out) {}
    bool ReportFixture(b2Fixture* f) override {
        const ColliderRecord* r = RecordOf(f);
        if (r && OnMask(*r, mask) &&
            ShapeOverlapsCircle(r->shape, f->GetBody()->GetTransform(), center, radius))
            hits.push_back(r);
        // True keeps the query going to the next fixture.
        return true;
    }
    b2Vec2 center;
    float radius;
    uint32_t mask;
    std::vector<const ColliderRecord*>& hits;
};

struct Candidate {
    const ColliderRecord* record;
    b2Vec2 point, normal;
    float fraction;
};

// Equal fractions fall back to creation order, so two shapes hit at the same distance always come
// out the same way.
bool Nearer(const Candidate& a, const Candidate& b) {
    if (a.fraction != b.fraction) return a.fraction < b.fraction;
    return ByCreation(a.record, b.record);
}

class RayCallback : public b2RayCastCallback {
public:
    RayCallback(uint32_t m, bool n, std::vector<Candidate>& out) : mask(m), nearestOnly(n), hits(out) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        const ColliderRecord* r = RecordOf(f);
        // -1 tells Box2D to ignore this fixture and leave the ray at its present length, so a
        // masked-out shape hides nothing behind it.
        if (!r || !OnMask(*r, mask)) return -1.0f;
        hits.push_back({r, point, normal, fraction});
        // Returning the fraction clips the ray there, so farther shapes can be skipped; 1 keeps
        // the full length and gathers every hit. Even when clipping, a far shape may be reported
        // before a nearer one, so `hits` can hold several and Cast still has to sort them.
        return nearestOnly ? fraction : 1.0f;
    }
    uint32_t mask;
    bool nearestOnly;
    std::vector<Candidate>& hits;
};

class ContainsCallback : public b2QueryCallback {
public:
    ContainsCallback(b2Vec2 p, uint32_t m, std::vector<const ColliderRecord*>& out)
        : point(p), mask(m), hits(out) {}
    bool ReportFixture(b2Fixture* f) override {
        const ColliderRecord* r = RecordOf(f);
        if (r && OnMask(*r, mask) && ShapeContainsPoint(r->shape, f->GetBody()->GetTransform(), point))
            hits.push_back(r);
        return true;
    }
    b2Vec2 point;
    uint32_t mask;
    std::vector<const ColliderRecord*>& hits;
};

RaycastHit MakeHit(const ColliderRecord& r, b2Vec2 point, b2Vec2 normal, float distance, float fraction) {
    return {r.collider, r.object, {point.x, point.y}, {normal.x, normal.y}, distance, fraction};
}

// Every hit of the cast, nearest first: Box2D reports neither shapes containing the origin nor its hits
// in order, so both are done here.
std::vector<RaycastHit> Cast(const b2World& world, b2Vec2 origin, b2Vec2 dir, float length, uint32_t mask,
                             bool nearestOnly) {
    std::vector<const ColliderRecord*> inside;
    ContainsCallback contains(origin, mask, inside);
    // A box of zero size at the origin finds the shapes that might contain it; ContainsCallback
    // then tests each exactly.
    world.QueryAABB(&contains, b2AABB{origin, origin});
    std::sort(inside.begin(), inside.end(), ByCreation);

    std::vector<RaycastHit> out;
    // There is no surface crossing for a shape around the origin, so its hit gets the reversed
    // cast direction as normal, at distance 0.
    b2Vec2 back = -dir;
    for (const ColliderRecord* r : inside) {
        out.push_back(MakeHit(*r, origin, back, 0.0f, 0.0f));
        // Nothing can be nearer than distance 0, so the first containing shape in creation order
        // is the answer and the ray is not cast.
        if (nearestOnly) return out;
    }
    if (length < kMinCastLength) return out;

    std::vector<Candidate> hits;
    RayCallback ray(mask, nearestOnly, hits);
    world.RayCast(&ray, origin, origin + length * dir);
    // Shapes containing the origin are already listed at distance 0; dropping them here keeps each
    // collider to one hit.
    std::erase_if(hits, [&](const Candidate& c) {
        return std::find(inside.begin(), inside.end(), c.record) != inside.end();
    });
    std::sort(hits.begin(), hits.end(), Nearer);
    if (nearestOnly && hits.size() > 1) hits.resize(1);
    for (const Candidate& c : hits)
        out.push_back(MakeHit(*c.record, c.point, c.normal, c.fraction * length, c.fraction));
    return out;
}

// Checks the input and turns it into a unit direction and a capped length: (3, 4) has length 5 and
// gives (0.6, 0.8). `dir` and `length` are written only on success, so callers must stop on false.
bool CastArguments(const char* what, Vec2 direction, float maxDistance, b2Vec2& dir, float& length) {
    float len = direction.Length();
    if (!std::isfinite(len) || len < 1e-9f) {
        Log::Error("{} needs a non-zero finite direction; nothing is hit.", what);
        return false;
    }
    if (std::isnan(maxDistance) || maxDistance < 0) {
        Log::Error("{} distance {} must be zero or more; nothing is hit.", what, maxDistance);
        return false;
    }
    dir = {direction.x / len, direction.y / len};
    // An infinite distance is accepted and ends up as kMaxCastDistance.
    length = std::min(maxDistance, PhysicsWorld::kMaxCastDistance);
    return true;
}

}  // namespace

size_t PhysicsWorld::OverlapCircle(Vec2 center, float radius, uint32_t mask,
                                   std::vector<Ref<Collider>>& out) const {
    out.clear();
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(radius >= 0) || !std::isfinite(radius)) {
        Log::Error("OverlapCircle radius {} must be zero or more; nothing is found.", radius);
        return 0;
    }
    // Raw record pointers serve only for sorting within this call; the caller receives Refs.
    std::vector<const ColliderRecord*> hits;
    b2Vec2 c{center.x, center.y};
    OverlapCallback cb(c, radius, mask, hits);
    state_->world.QueryAABB(&cb, b2AABB{{c.x - radius, c.y - radius}, {c.x + radius, c.y + radius}});
    std::sort(hits.begin(), hits.end(), ByCreation);
    out.reserve(hits.size());
    for (const ColliderRecord* r : hits) out.push_back(r->collider);
    return out.size();
}

std::vector<Ref<Collider>> PhysicsWorld::OverlapCircle(Vec2 center, float radius, uint32_t mask) const {
    std::vector<Ref<Collider>> out;
    OverlapCircle(center, radius, mask, out);
    return out;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float maxDistance,
                                                uint32_t mask) const {
    b2Vec2 dir;
    float length;
    if (!CastArguments("Raycast", direction, maxDistance, dir, length)) return std::nullopt;
    // With nearestOnly set, Cast returns at most one hit.
    auto hits = Cast(state_->world, {origin.x, origin.y}, dir, length, mask, true);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float maxDistance,
                                                 uint32_t mask) const {
    b2Vec2 dir;
    float length;
    if (!CastArguments("RaycastAll", direction, maxDistance, dir, length)) return {};
    return Cast(state_->world, {origin.x, origin.y}, dir, length, mask, false);
}

std::vector<RaycastHit> PhysicsWorld::Linecast(Vec2 from, Vec2 to, uint32_t mask) const {
    Vec2 d = to - from;
    float length = d.Length();
    if (!std::isfinite(length)) {
        Log::Error("Linecast needs finite end points; nothing is hit.");
        return {};
    }
    // A segment of no length still reports what contains its start.
    b2Vec2 dir = length > 0 ? b2Vec2(d.x / length, d.y / length) : b2Vec2(0, 0);
    // With equal end points, length 0 makes Cast stop after the containment test, so the zero
    // direction never reaches Box2D and those hits carry a zero normal. Beyond kMaxCastDistance
    // the cast ends short of `to`, and fractions are then measured along the shortened segment.
    return Cast(state_->world, {from.x, from.y}, dir, std::min(length, kMaxCastDistance), mask, false);
}

}  // namespace eng
