#include "engine/physics/collider_index.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/object.h"
#include "engine/physics/body_shape.h"
#include "engine/physics/collider.h"

namespace eng {
namespace {
// More buckets than this and the cells are doubled until the grid fits (a stray shape far away must not
// make the index huge).
constexpr int64_t kMaxBuckets = 1 << 16;
// Room around each shape's box, so rounding in the box never drops a shape that only touches a circle.
constexpr float kBoxMargin = 1e-3f;

std::atomic<uint64_t> gNextInstance{1};

struct Entry {
    BodyShape shape;
    b2Transform xf;
    uint64_t objectId = 0;
    uint64_t serial = 0;
    uint32_t key = 0;
};

// What a query reads of an entry, stored in bucket order so that a query reads one run of memory.
struct Hot {
    BodyShape shape;
    b2Transform xf;
    uint32_t entry = 0;
    uint64_t objectId = 0;
    uint64_t serial = 0;
};

// The same shape of the same collider placed the same way (the caller's key aside).
bool SamePlace(const Hot& a, const Hot& b) {
    return a.objectId == b.objectId && a.serial == b.serial && a.shape.kind == b.shape.kind &&
           a.shape.center.x == b.shape.center.x && a.shape.center.y == b.shape.center.y &&
           a.shape.half.x == b.shape.half.x && a.shape.half.y == b.shape.half.y &&
           a.shape.radius == b.shape.radius && a.xf.p.x == b.xf.p.x && a.xf.p.y == b.xf.p.y &&
           a.xf.q.c == b.xf.q.c && a.xf.q.s == b.xf.q.s;
}

// The box around an entry's shape.
struct Box {
    float left, bottom, right, top;
};

bool ByCreation(const Entry& a, const Entry& b) {
    return a.objectId != b.objectId ? a.objectId < b.objectId : a.serial < b.serial;
}

int FloorToInt(float v) {
    // Clamped first: a shape or a query far outside the board must not overflow the conversion. Rounded
    // down by hand: std::floor is a library call on the baseline instruction set.
    constexpr float kLimit = 1 << 24;
    v = std::clamp(v, -kLimit, kLimit);
    const int truncated = static_cast<int>(v);
    return truncated - (v < static_cast<float>(truncated) ? 1 : 0);
}

bool SameLayout(const ColliderIndex::Layout& a, const ColliderIndex::Layout& b) {
    return a.origin.x == b.origin.x && a.origin.y == b.origin.y && a.pitch.x == b.pitch.x &&
           a.pitch.y == b.pitch.y && a.rowShift == b.rowShift;
}

// One built index: its shapes, its grid and when each bucket last changed.
struct Built {
    std::vector<Entry> entries;              // in creation order once built
    std::vector<Box> boxes;                  // parallel to entries
    std::vector<int> cellRows, cellColumns;  // parallel to entries: the cell of each shape's centre
    ColliderIndex::Layout layout;
    float invPitchX = 1, invPitchY = 1;
    b2Vec2 reach{0, 0};  // the largest half extent of a box: how far a shape reaches out of its bucket
    int row0 = 0, col0 = 0, rows = 0, columns = 0;
    std::vector<uint32_t> start;       // bucket b holds indices[start[b] .. start[b + 1])
    std::vector<uint32_t> indices;     // entry indices, ascending within a bucket
    std::vector<Hot> hot;              // parallel to indices
    std::vector<uint64_t> changed;     // per bucket: the generation whose build last changed its shapes
    std::vector<uint64_t> rowChanged;  // per grid row: the latest of its buckets' changes
    uint64_t generation = 0;
    uint64_t historyStart = 0;  // the first generation with this layout, reach and bucket grid
    bool built = false;

    float Shift(int row) const { return (row & 1) ? layout.rowShift : 0.0f; }
    // The grid row and column whose cell holds the point; rows are counted downwards.
    // (Build and the queries use these same functions, so a shape is always looked for in its own cell.)
    int RowOf(float y) const { return FloorToInt((layout.origin.y - y) * invPitchY + 0.5f); }
    int ColumnOf(float x, int row) const {
        return FloorToInt((x - layout.origin.x - Shift(row)) * invPitchX + 0.5f);
    }
    void Reset() {
        entries.clear();
        boxes.clear();
        start.clear();
        indices.clear();
        hot.clear();
        changed.clear();
        rowChanged.clear();
        rows = columns = 0;
        reach = {0, 0};
        built = false;
    }
    // Calls fn(bucket) for every bucket a query of this circle looks in; stops early when fn returns false.
    template <typename Fn>
    bool ForEachRowRun(Vec2 center, float radius, Fn fn) const {
        const float left = center.x - radius, right = center.x + radius;
        const float bottom = center.y - radius, top = center.y + radius;
        const int r0 = std::max(RowOf(top + reach.y), row0);
        const int r1 = std::min(RowOf(bottom - reach.y), row0 + rows - 1);
        for (int r = r0; r <= r1; ++r) {
            const int c0 = std::max(ColumnOf(left - reach.x, r), col0);
            const int c1 = std::min(ColumnOf(right + reach.x, r), col0 + columns - 1);
            if (c0 > c1) continue;
            const size_t rowStart = static_cast<size_t>(r - row0) * static_cast<size_t>(columns);
            if (!fn(rowStart + static_cast<size_t>(c0 - col0), rowStart + static_cast<size_t>(c1 - col0) + 1))
                return false;
        }
        return true;
    }
};
}  // namespace

struct ColliderIndex::Data {
    Built now, before;
    uint64_t instance = gNextInstance.fetch_add(1);
    uint64_t generations = 0;
    std::vector<uint32_t> fill;
    mutable std::vector<uint32_t> found;
};

ColliderIndex::ColliderIndex() : data_(new Data) {}
ColliderIndex::~ColliderIndex() {
    delete data_;
}

void ColliderIndex::Clear() {
    Data& d = *data_;
    // The last build is kept to tell, at the next one, which buckets changed.
    if (d.now.built) std::swap(d.now, d.before);
    d.now.Reset();
}

size_t ColliderIndex::Size() const {
    return data_->now.entries.size();
}

bool ColliderIndex::Add(const Collider& collider, const WorldPose& pose, uint32_t key) {
    if (!collider.InWorld()) return false;
    Built& d = data_->now;
    // Filled in place: the entry is copied nowhere.
    Entry& e = d.entries.emplace_back();
    // The body as the world places it: the object's position, its rotation in radians (Box2D keeps the
    // sine and cosine of it), the shape scaled by the object's world scale.
    e.shape = MakeBodyShape(collider.Geometry(), pose.scale);
    e.xf.p = {pose.position.x, pose.position.y};
    if (pose.rotation == 0)
        e.xf.q.SetIdentity();  // what Set(0) gives, without the sine and cosine
    else
        e.xf.q.Set(pose.rotation * kDegToRad);
    e.objectId = collider.object().Id();
    e.serial = collider.Serial();
    e.key = key;
    const b2Vec2 centre = b2Mul(e.xf, e.shape.center);
    float hx = e.shape.radius, hy = e.shape.radius;
    if (e.shape.kind == ColliderShape::Box) {
        const float c = std::fabs(e.xf.q.c), s = std::fabs(e.xf.q.s);
        hx = c * e.shape.half.x + s * e.shape.half.y;
        hy = s * e.shape.half.x + c * e.shape.half.y;
    }
    hx += kBoxMargin;
    hy += kBoxMargin;
    Box& box = d.boxes.emplace_back();
    box = {centre.x - hx, centre.y - hy, centre.x + hx, centre.y + hy};
    if (std::isfinite(box.left) && std::isfinite(box.right) && std::isfinite(box.bottom) &&
        std::isfinite(box.top))
        return true;
    d.entries.pop_back();
    d.boxes.pop_back();
    return false;
}

void ColliderIndex::Build(const Layout& layout) {
    Data& data = *data_;
    Built& d = data.now;
    const Built& old = data.before;
    d.start.clear();
    d.indices.clear();
    d.hot.clear();
    d.changed.clear();
    d.rows = d.columns = 0;
    d.reach = {0, 0};
    d.layout = layout;
    d.generation = ++data.generations;
    d.historyStart = d.generation;
    d.built = true;
    const bool usable = std::isfinite(layout.pitch.x) && std::isfinite(layout.pitch.y) &&
                        layout.pitch.x > 0 && layout.pitch.y > 0 && std::isfinite(layout.origin.x) &&
                        std::isfinite(layout.origin.y) && std::isfinite(layout.rowShift);
    if (!usable) d.layout = Layout{{0, 0}, {1, 1}, 0};
    if (d.entries.empty()) return;

    // Added mostly in creation order already: sorting is only needed when an older object came later.
    if (!std::is_sorted(d.entries.begin(), d.entries.end(), ByCreation)) {
        std::vector<uint32_t> order(d.entries.size());
        for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
        std::stable_sort(order.begin(), order.end(),
                         [&](uint32_t a, uint32_t b) { return ByCreation(d.entries[a], d.entries[b]); });
        std::vector<Entry> entries;
        std::vector<Box> boxes;
        entries.reserve(order.size());
        boxes.reserve(order.size());
        for (uint32_t i : order) {
            entries.push_back(d.entries[i]);
            boxes.push_back(d.boxes[i]);
        }
        d.entries.swap(entries);
        d.boxes.swap(boxes);
    }

    const size_t n = d.entries.size();
    d.cellRows.resize(n);
    d.cellColumns.resize(n);
    int rowMin = 0, rowMax = 0, colMin = 0, colMax = 0;
    for (;;) {
        d.invPitchX = 1.0f / d.layout.pitch.x;
        d.invPitchY = 1.0f / d.layout.pitch.y;
        rowMin = colMin = INT32_MAX;
        rowMax = colMax = INT32_MIN;
        float reachX = 0, reachY = 0;
        for (size_t i = 0; i < n; ++i) {
            const Box& b = d.boxes[i];
            reachX = std::max(reachX, 0.5f * (b.right - b.left));
            reachY = std::max(reachY, 0.5f * (b.top - b.bottom));
            const int row = d.RowOf(0.5f * (b.bottom + b.top));
            const int column = d.ColumnOf(0.5f * (b.left + b.right), row);
            d.cellRows[i] = row;
            d.cellColumns[i] = column;
            rowMin = std::min(rowMin, row);
            rowMax = std::max(rowMax, row);
            colMin = std::min(colMin, column);
            colMax = std::max(colMax, column);
        }
        d.reach = b2Vec2{reachX + kBoxMargin, reachY + kBoxMargin};
        if ((int64_t{rowMax} - rowMin + 1) * (int64_t{colMax} - colMin + 1) <= kMaxBuckets) break;
        d.layout.pitch *= 2.0f;
        d.layout.rowShift = 0;
    }
    // The grid of the last build is kept while every shape fits in it and nothing else about it changed:
    // then each bucket is compared with its former self, and the rest of the history carries on.
    const bool continues = old.built && old.rows > 0 && SameLayout(old.layout, d.layout) &&
                           old.reach.x == d.reach.x && old.reach.y == d.reach.y && rowMin >= old.row0 &&
                           rowMax < old.row0 + old.rows && colMin >= old.col0 &&
                           colMax < old.col0 + old.columns;
    if (continues) {
        d.row0 = old.row0;
        d.col0 = old.col0;
        d.rows = old.rows;
        d.columns = old.columns;
        d.historyStart = old.historyStart;
    } else {
        d.row0 = rowMin;
        d.col0 = colMin;
        d.rows = rowMax - rowMin + 1;
        d.columns = colMax - colMin + 1;
    }

    // Counting sort by bucket: entries are visited in creation order, so each bucket's list stays
    // ascending. Buckets are row-major, so one row's columns c0..c1 are one run of `indices`.
    const size_t buckets = static_cast<size_t>(d.rows) * static_cast<size_t>(d.columns);
    auto bucket = [&](size_t i) {
        return static_cast<size_t>(d.cellRows[i] - d.row0) * static_cast<size_t>(d.columns) +
               static_cast<size_t>(d.cellColumns[i] - d.col0);
    };
    d.start.assign(buckets + 1, 0);
    for (size_t i = 0; i < n; ++i) ++d.start[bucket(i) + 1];
    for (size_t b = 0; b < buckets; ++b) d.start[b + 1] += d.start[b];
    d.indices.resize(n);
    d.hot.resize(n);
    data.fill.assign(d.start.begin(), d.start.end() - 1);
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t k = data.fill[bucket(i)]++;
        const Entry& e = d.entries[i];
        d.indices[k] = i;
        d.hot[k] = {e.shape, e.xf, i, e.objectId, e.serial};
    }

    d.changed.assign(buckets, d.generation);
    d.rowChanged.assign(static_cast<size_t>(d.rows), d.generation);
    if (!continues) return;
    for (size_t b = 0; b < buckets; ++b) {
        const uint32_t count = d.start[b + 1] - d.start[b];
        if (count != old.start[b + 1] - old.start[b]) continue;
        bool same = true;
        for (uint32_t k = 0; same && k < count; ++k)
            same = SamePlace(d.hot[d.start[b] + k], old.hot[old.start[b] + k]);
        if (same) d.changed[b] = old.changed[b];
    }
    for (size_t r = 0; r < d.rowChanged.size(); ++r) {
        const auto first = d.changed.begin() + static_cast<ptrdiff_t>(r * static_cast<size_t>(d.columns));
        d.rowChanged[r] = *std::max_element(first, first + d.columns);
    }
}

size_t ColliderIndex::OverlapCircle(Vec2 center, float radius, std::vector<uint32_t>& keys) const {
    keys.clear();
    const Data& data = *data_;
    const Built& d = data.now;
    if (!(radius >= 0) || !std::isfinite(radius) || d.indices.empty()) return 0;
    if (!std::isfinite(center.x) || !std::isfinite(center.y)) return 0;
    std::vector<uint32_t>& found = data.found;
    const b2Vec2 c{center.x, center.y};
    // Every shape of the ring gets the exact test (cheap next to a mispredicted branch) and is kept, or
    // overwritten by the next one, without a branch.
    size_t count = 0;
    d.ForEachRowRun(center, radius, [&](size_t firstBucket, size_t endBucket) {
        const uint32_t begin = d.start[firstBucket], end = d.start[endBucket];
        if (found.size() < count + (end - begin)) found.resize(count + (end - begin));
        for (uint32_t k = begin; k < end; ++k) {
            const Hot& h = d.hot[k];
            found[count] = h.entry;
            count += ShapeOverlapsCircleInline(h.shape, h.xf, c, radius) ? 1 : 0;
        }
        return true;
    });
    // A handful of hits: insertion sort beats std::sort here.
    for (size_t a = 1; a < count; ++a) {
        const uint32_t v = found[a];
        size_t b = a;
        for (; b > 0 && found[b - 1] > v; --b) found[b] = found[b - 1];
        found[b] = v;
    }
    for (size_t a = 0; a < count; ++a) keys.push_back(d.entries[found[a]].key);
    return keys.size();
}

ColliderIndex::Stamp ColliderIndex::Current() const {
    return {data_->instance, data_->now.generation};
}

bool ColliderIndex::AnswerUnchangedSince(Stamp since, Vec2 center, float radius) const {
    const Built& d = data_->now;
    if (since.instance != data_->instance || !d.built || since.generation < d.historyStart ||
        since.generation > d.generation)
        return false;
    if (!(radius >= 0) || !std::isfinite(radius) || !std::isfinite(center.x) || !std::isfinite(center.y))
        return false;
    if (d.indices.empty()) return false;
    // Whole rows first: on a board where little changed, most queries are settled here.
    const int r0 = std::max(d.RowOf(center.y + radius + d.reach.y), d.row0);
    const int r1 = std::min(d.RowOf(center.y - radius - d.reach.y), d.row0 + d.rows - 1);
    bool rowsUnchanged = true;
    for (int r = r0; rowsUnchanged && r <= r1; ++r)
        rowsUnchanged = d.rowChanged[static_cast<size_t>(r - d.row0)] <= since.generation;
    if (rowsUnchanged) return true;
    return d.ForEachRowRun(center, radius, [&](size_t firstBucket, size_t endBucket) {
        for (size_t b = firstBucket; b < endBucket; ++b)
            if (d.changed[b] > since.generation) return false;
        return true;
    });
}

}  // namespace eng
