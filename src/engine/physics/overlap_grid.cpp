#include "engine/physics/overlap_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/body_shape.h"
#include "engine/physics/physics_records.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/world_state.h"

namespace eng {
namespace {
// More buckets than this and the cells are doubled until the grid fits (a stray collider far away must
// not make the snapshot huge).
constexpr int64_t kMaxBuckets = 1 << 16;
constexpr float kReachMargin = 1e-3f;

struct Entry {
    Ref<Collider> collider;
    uint64_t objectId = 0;
    uint64_t serial = 0;
    BodyShape shape;
    b2Transform xf;
    b2AABB box;
};

bool ByCreation(const Entry& a, const Entry& b) {
    return a.objectId != b.objectId ? a.objectId < b.objectId : a.serial < b.serial;
}
}  // namespace

struct OverlapGrid::Data {
    std::vector<Entry> entries;  // in creation order
    b2Vec2 origin{0, 0};
    b2Vec2 cell{1, 1};
    b2Vec2 reach{0, 0};  // the largest half extent of an entry's box: how far a box reaches out of its bucket
    int columns = 0, rows = 0;
    std::vector<uint32_t> start;    // bucket b holds indices[start[b] .. start[b + 1])
    std::vector<uint32_t> indices;  // entry indices, ascending within a bucket
    mutable std::vector<uint32_t> scratch;

    int Column(float x) const {
        return std::clamp(static_cast<int>((x - origin.x) / cell.x), 0, columns - 1);
    }
    int Row(float y) const { return std::clamp(static_cast<int>((y - origin.y) / cell.y), 0, rows - 1); }
    // Each entry sits in the one bucket of its box's centre.
    size_t Bucket(const Entry& e) const {
        const b2Vec2 c = e.box.GetCenter();
        return static_cast<size_t>(Row(c.y)) * static_cast<size_t>(columns) +
               static_cast<size_t>(Column(c.x));
    }
    // The entries whose boxes overlap the circle's box, ascending (creation order), into `scratch`.
    const std::vector<uint32_t>& Candidates(b2Vec2 c, float radius) const;
};

const std::vector<uint32_t>& OverlapGrid::Data::Candidates(b2Vec2 c, float radius) const {
    std::vector<uint32_t>& found = scratch;
    found.clear();
    const float left = c.x - radius, right = c.x + radius, bottom = c.y - radius, top = c.y + radius;
    const int c0 = Column(left - reach.x), c1 = Column(right + reach.x);
    const int r0 = Row(bottom - reach.y), r1 = Row(top + reach.y);
    for (int r = r0; r <= r1; ++r) {
        const size_t rowStart = static_cast<size_t>(r) * static_cast<size_t>(columns);
        for (uint32_t k = start[rowStart + c0]; k < start[rowStart + c1 + 1]; ++k) {
            const uint32_t i = indices[k];
            const b2AABB& b = entries[i].box;
            if (b.lowerBound.x > right || b.upperBound.x < left || b.lowerBound.y > top ||
                b.upperBound.y < bottom)
                continue;
            found.push_back(i);
        }
    }
    // A handful of candidates: insertion sort beats std::sort here.
    for (size_t a = 1; a < found.size(); ++a) {
        const uint32_t v = found[a];
        size_t b = a;
        for (; b > 0 && found[b - 1] > v; --b) found[b] = found[b - 1];
        found[b] = v;
    }
    return found;
}

OverlapGrid::OverlapGrid() : data_(new Data) {}
OverlapGrid::~OverlapGrid() {
    delete data_;
}

void OverlapGrid::Clear() {
    data_->entries.clear();
    data_->start.clear();
    data_->indices.clear();
    data_->columns = data_->rows = 0;
    data_->reach = {0, 0};
}

size_t OverlapGrid::Size() const {
    return data_->entries.size();
}

void OverlapGrid::Build(const PhysicsWorld& world, uint32_t mask, Vec2 cellSize) {
    Clear();
    Data& d = *data_;
    for (const auto& [serial, record] : world.state_->colliders) {
        if (!record->fixture || !((mask >> record->layer) & 1u)) continue;
        const b2Body* body = record->fixture->GetBody();
        if (!body->IsEnabled()) continue;
        Entry e;
        e.collider = record->collider;
        e.objectId = record->objectId;
        e.serial = record->serial;
        e.shape = record->shape;
        e.xf = body->GetTransform();
        record->fixture->GetShape()->ComputeAABB(&e.box, e.xf, 0);
        if (!e.box.IsValid()) continue;
        d.entries.push_back(std::move(e));
    }
    if (d.entries.empty()) return;
    // Colliders are mostly listed in creation order already: sorting is only needed after a re-add.
    if (!std::is_sorted(d.entries.begin(), d.entries.end(), ByCreation))
        std::sort(d.entries.begin(), d.entries.end(), ByCreation);

    b2AABB bounds = d.entries.front().box;
    for (const Entry& e : d.entries) {
        bounds.Combine(e.box);
        const b2Vec2 half = e.box.GetExtents();
        d.reach.x = std::max(d.reach.x, half.x);
        d.reach.y = std::max(d.reach.y, half.y);
    }
    // A little more, so rounding in the box centres never drops a box that only touches the circle.
    d.reach += b2Vec2{kReachMargin, kReachMargin};
    const bool usable =
        std::isfinite(cellSize.x) && std::isfinite(cellSize.y) && cellSize.x > 0 && cellSize.y > 0;
    d.cell = usable ? b2Vec2{cellSize.x, cellSize.y} : b2Vec2{1, 1};
    d.origin = bounds.lowerBound;
    const b2Vec2 extent = bounds.upperBound - bounds.lowerBound;
    for (;;) {
        const double cols = std::floor(extent.x / d.cell.x) + 1;
        const double rows = std::floor(extent.y / d.cell.y) + 1;
        if (cols * rows <= static_cast<double>(kMaxBuckets)) {
            d.columns = static_cast<int>(cols);
            d.rows = static_cast<int>(rows);
            break;
        }
        d.cell *= 2.0f;
    }

    // Counting sort by bucket: entries are visited in creation order, so each bucket's list stays
    // ascending. Buckets are row-major, so one row's columns c0..c1 are one run of `indices`.
    const size_t buckets = static_cast<size_t>(d.columns) * static_cast<size_t>(d.rows);
    d.start.assign(buckets + 1, 0);
    for (const Entry& e : d.entries) ++d.start[d.Bucket(e) + 1];
    for (size_t b = 0; b < buckets; ++b) d.start[b + 1] += d.start[b];
    d.indices.resize(d.entries.size());
    std::vector<uint32_t> fill(d.start.begin(), d.start.end() - 1);
    for (uint32_t i = 0; i < d.entries.size(); ++i) d.indices[fill[d.Bucket(d.entries[i])]++] = i;
}

size_t OverlapGrid::OverlapCircle(Vec2 center, float radius, std::vector<Ref<Collider>>& out) const {
    out.clear();
    const Data& d = *data_;
    if (!(radius >= 0) || !std::isfinite(radius) || d.entries.empty()) return 0;
    if (!std::isfinite(center.x) || !std::isfinite(center.y)) return 0;
    const b2Vec2 c{center.x, center.y};
    for (uint32_t i : d.Candidates(c, radius)) {
        const Entry& e = d.entries[i];
        if (ShapeOverlapsCircle(e.shape, e.xf, c, radius)) out.push_back(e.collider);
    }
    return out.size();
}

size_t OverlapGrid::OverlapCircle(Vec2 center, float radius, std::vector<Collider*>& out) const {
    out.clear();
    const Data& d = *data_;
    if (!(radius >= 0) || !std::isfinite(radius) || d.entries.empty()) return 0;
    if (!std::isfinite(center.x) || !std::isfinite(center.y)) return 0;
    const b2Vec2 c{center.x, center.y};
    for (uint32_t i : d.Candidates(c, radius)) {
        const Entry& e = d.entries[i];
        if (!ShapeOverlapsCircle(e.shape, e.xf, c, radius)) continue;
        if (Collider* collider = e.collider.Get()) out.push_back(collider);
    }
    return out.size();
}

size_t OverlapGrid::OverlapCircleIndices(Vec2 center, float radius, std::vector<uint32_t>& out) const {
    out.clear();
    const Data& d = *data_;
    if (!(radius >= 0) || !std::isfinite(radius) || d.entries.empty()) return 0;
    if (!std::isfinite(center.x) || !std::isfinite(center.y)) return 0;
    const b2Vec2 c{center.x, center.y};
    for (uint32_t i : d.Candidates(c, radius)) {
        const Entry& e = d.entries[i];
        if (ShapeOverlapsCircle(e.shape, e.xf, c, radius)) out.push_back(i);
    }
    return out.size();
}

Collider* OverlapGrid::ColliderAt(size_t index) const {
    return index < data_->entries.size() ? data_->entries[index].collider.Get() : nullptr;
}

}  // namespace eng
