/*
 * Turns a frame's drawing calls into a command list and later plays it into the target, whole or
 * only inside given areas. BeginFrame must come first: it empties the lists, takes the target's
 * size and stores the clear colour as the first command. Each draw call appends a command, then
 * AddDraw derives a second record from it with the clip, the bounds and a hash for comparing
 * frames. Geometry is copied into shared vertex and index pools that commands address by offset.
 * Replay walks the commands, while ReplayAreas walks the draw records and works out clips itself.
 */
#include "engine/render/frame_record.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace eng {
namespace {

// Triangles a geometry draw's bounds are told apart in, at most (more are grouped in runs).
constexpr int kMaxPieces = 64;
// Coordinates beyond this many pixels are not turned into bounds (the draw then redraws the screen).
constexpr float kMaxCoordinate = 1.0e7f;

bool SameColor(const Color& a, const Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool SameRect(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool SameVec(const Vec2& a, const Vec2& b) {
    return a.x == b.x && a.y == b.y;
}

bool SameVertex(const Vertex& a, const Vertex& b) {
    return SameVec(a.position, b.position) && SameColor(a.color, b.color) && SameVec(a.uv, b.uv);
}

bool Usable(float v) {
    // Rejects NaN and infinity too. The limit keeps the later conversions from float to int in
    // range, even after a position and a size are added.
    return std::isfinite(v) && std::fabs(v) < kMaxCoordinate;
}

// Mixes `v` into the running hash `h`.
void Mix(uint64_t& h, uint64_t v) {
    // The running value feeds back through the shifts, so the same values mixed in another order
    // give another hash.
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
}
void Mix(uint64_t& h, float v) {
    Mix(h, static_cast<uint64_t>(std::bit_cast<uint32_t>(v)));
}
void Mix(uint64_t& h, const Rect& r) {
    Mix(h, r.x);
    Mix(h, r.y);
    Mix(h, r.w);
    Mix(h, r.h);
}
void Mix(uint64_t& h, const Color& c) {
    Mix(h, c.r);
    Mix(h, c.g);
    Mix(h, c.b);
    Mix(h, c.a);
}

// The whole pixels a shape spanning x0..x1, y0..y1 can touch: one pixel more on every side, which covers
// how the software renderer rounds positions and sizes.
IntRect Cover(float x0, float y0, float x1, float y1) {
    // Taking min and max first lets a negative width or height work. A span of 10.2 to 20.5
    // becomes 9 to 22, so the width is 13.
    int ix0 = static_cast<int>(std::floor(std::min(x0, x1))) - 1;
    int iy0 = static_cast<int>(std::floor(std::min(y0, y1))) - 1;
    int ix1 = static_cast<int>(std::ceil(std::max(x0, x1))) + 1;
    int iy1 = static_cast<int>(std::ceil(std::max(y0, y1))) + 1;
    return {ix0, iy0, ix1 - ix0, iy1 - iy0};
}

// True when two consecutive triangles share an edge and their four corners make an axis-aligned
// rectangle: the software renderer draws such a pair as one scaled copy, whose pixels depend on the clip.
bool AxisAlignedPair(const Vertex* v, const int* a, const int* b) {
    int shared = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (a[i] == b[j]) ++shared;
    if (shared != 2) return false;
    constexpr float kTolerance = 1e-3f;
    float xs[2], ys[2];
    int nx = 0, ny = 0;
    // Collects the distinct coordinates on one axis and fails on a third. Corners (0,0), (10,0),
    // (10,4), (0,4) with triangles 0,1,2 and 0,2,3 share two indices and leave x in {0, 10} and y
    // in {0, 4}, so the pair counts as a rectangle.
    auto add = [&](float value, float* values, int& n) {
        for (int i = 0; i < n; ++i)
            if (std::fabs(values[i] - value) <= kTolerance) return true;
        if (n == 2) return false;
        values[n++] = value;
        return true;
    };
    for (const int* t : {a, b})
        for (int i = 0; i < 3; ++i)
            if (!add(v[t[i]].position.x, xs, nx) || !add(v[t[i]].position.y, ys, ny)) return false;
    return true;
}

}  // namespace

bool FrameRecord::Command::operator==(const Command& o) const {
    // The texture pointer is left out because it may be stale in a kept frame; the serial stands
    // for it. The pool offsets are left out too, so equal geometry matches wherever it lies in the
    // pools. Callers must compare the vertices and indices themselves.
    return op == o.op && serial == o.serial && SameRect(sprite.dst, o.sprite.dst) &&
           SameRect(sprite.uv, o.sprite.uv) && sprite.angle == o.sprite.angle &&
           sprite.flipX == o.sprite.flipX && sprite.flipY == o.sprite.flipY &&
           SameColor(sprite.tint, o.sprite.tint) && vertexCount == o.vertexCount &&
           indexCount == o.indexCount;
}

void FrameRecord::BeginFrame(Color clear) {
    Clear();
    width_ = target_.Width();
    height_ = target_.Height();
    clip_ = {0, 0, width_, height_};
    Command c;
    c.op = Op::Begin;
    c.sprite.tint = clear;
    commands_.push_back(c);
    stats_ = {};
}

void FrameRecord::SetClip(const IntRect* clip) {
    // The command keeps the clip as asked for, in the sprite's float rectangle, which holds whole
    // numbers exactly up to 16777216. Only clip_ is cut to the screen, and that is what the draw
    // records use.
    Command c;
    c.op = clip ? Op::Clip : Op::NoClip;
    if (clip)
        c.sprite.dst = {static_cast<float>(clip->x), static_cast<float>(clip->y), static_cast<float>(clip->w),
                        static_cast<float>(clip->h)};
    commands_.push_back(c);
    IntRect screen{0, 0, width_, height_};
    clip_ = clip ? Intersect(*clip, screen) : screen;
}

void FrameRecord::AddDraw(IntRect bounds, bool bounded, bool clipExact) {
    // Reads the newest command, so it must be called straight after the push, with any geometry
    // already in the pools.
    const Command& c = commands_.back();
    RecordedDraw d;
    d.command = static_cast<int>(commands_.size()) - 1;
    d.clip = clip_;
    // A draw without usable bounds is taken to touch everything inside its clip.
    d.bounds = bounded ? Intersect(bounds, clip_) : clip_;
    d.bounded = bounded;
    d.clipExact = clipExact;
    uint64_t h = static_cast<uint64_t>(c.op);
    Mix(h, c.serial);
    Mix(h, c.sprite.dst);
    Mix(h, c.sprite.uv);
    Mix(h, c.sprite.angle);
    Mix(h, static_cast<uint64_t>(c.sprite.flipX) | static_cast<uint64_t>(c.sprite.flipY) << 1);
    Mix(h, c.sprite.tint);
    // Two ints share one 64-bit value. Going through uint32_t stops a negative second half from
    // sign-extending over the first: x = 1, y = -1 packs to 0x00000001FFFFFFFF.
    Mix(h, static_cast<uint64_t>(static_cast<uint32_t>(clip_.x)) << 32 | static_cast<uint32_t>(clip_.y));
    Mix(h, static_cast<uint64_t>(static_cast<uint32_t>(clip_.w)) << 32 | static_cast<uint32_t>(clip_.h));
    if (c.op == Op::Geometry) {
        for (int i = 0; i < c.vertexCount; ++i) {
            const Vertex& v = vertices_[c.firstVertex + i];
            Mix(h, v.position.x);
            Mix(h, v.position.y);
            Mix(h, v.color);
            Mix(h, v.uv.x);
            Mix(h, v.uv.y);
        }
        for (int i = 0; i < c.indexCount; ++i) Mix(h, static_cast<uint64_t>(indices_[c.firstIndex + i]));
    }
    d.hash = h;
    draws_.push_back(d);
}

void FrameRecord::FillRect(const Rect& dst, Color color) {
    Command c;
    c.op = Op::Fill;
    c.sprite.dst = dst;
    c.sprite.tint = color;
    commands_.push_back(c);
    ++stats_.rects;
    bool bounded = Usable(dst.x) && Usable(dst.y) && Usable(dst.w) && Usable(dst.h);
    // Cover runs only on usable numbers, since converting NaN or a huge float to int is undefined.
    AddDraw(bounded ? Cover(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h) : IntRect{}, bounded, true);
}

void FrameRecord::DrawSprite(const Texture& texture, const SpriteDraw& draw) {
    Command c;
    c.op = Op::Sprite;
    c.texture = &texture;
    c.serial = texture.Serial();
    c.sprite = draw;
    commands_.push_back(c);
    ++stats_.sprites;
    const Rect& r = draw.dst;
    bool bounded = Usable(r.x) && Usable(r.y) && Usable(r.w) && Usable(r.h) && Usable(draw.angle);
    IntRect bounds;
    if (bounded && draw.angle == 0 && !draw.flipX && !draw.flipY) {
        bounds = Cover(r.x, r.y, r.x + r.w, r.y + r.h);
    } else if (bounded) {
        // Turned or mirrored: within the circle through the corners, plus the pixel or two the rotated
        // copy may grow by.
        float cx = r.x + r.w * 0.5f, cy = r.y + r.h * 0.5f;
        // A 30 × 40 sprite has a diagonal of 50, so the radius is 25 + 2 = 27 around its centre,
        // whatever the angle.
        float radius = 0.5f * std::sqrt(r.w * r.w + r.h * r.h) + 2.0f;
        bounds = Cover(cx - radius, cy - radius, cx + radius, cy + radius);
    }
    AddDraw(bounds, bounded, target_.ClipExact(texture, draw));
}

void FrameRecord::DrawGeometry(const Texture* texture, const Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount) {
    Command c;
    c.op = Op::Geometry;
    c.texture = texture;
    c.serial = texture ? texture->Serial() : 0;
    // Offsets are taken before the append, and are kept instead of pointers because the pools may
    // move when they grow.
    c.firstVertex = static_cast<int>(vertices_.size());
    c.vertexCount = std::max(0, vertexCount);
    c.firstIndex = static_cast<int>(indices_.size());
    c.indexCount = indices ? std::max(0, indexCount) : 0;
    vertices_.insert(vertices_.end(), vertices, vertices + c.vertexCount);
    if (indices) indices_.insert(indices_.end(), indices, indices + c.indexCount);
    commands_.push_back(c);
    stats_.triangles += (indices ? c.indexCount : c.vertexCount) / 3;

    // The bounds of runs of triangles (so that a long thin line is not one big rectangle), and whether
    // any two make a rectangle the software renderer would draw as a scaled copy.
    const Vertex* v = vertices_.data() + c.firstVertex;
    int corners = indices ? c.indexCount : c.vertexCount;
    int triangles = corners / 3;
    const int* idx = indices ? indices_.data() + c.firstIndex : nullptr;
    if (!idx) {
        // Triangle t uses vertices 3t to 3t + 2 here. The list serves only the bounds work below
        // and is not recorded; corners left over after the last full triangle are ignored.
        sequential_.resize(static_cast<size_t>(triangles) * 3);
        for (size_t i = 0; i < sequential_.size(); ++i) sequential_[i] = static_cast<int>(i);
        idx = sequential_.data();
    }
    bool bounded = true, exact = true;
    for (int i = 0; i < triangles * 3 && bounded; ++i) {
        int k = idx[i];
        // The index is checked before the vertex is read, so a bad index makes the draw unbounded
        // instead of reading outside the array.
        bounded = k >= 0 && k < c.vertexCount && Usable(v[k].position.x) && Usable(v[k].position.y);
    }
    IntRect bounds;
    int firstPiece = static_cast<int>(pieces_.size());
    if (bounded) {
        // Division rounded up, so the number of runs stays within kMaxPieces: 64 triangles give
        // runs of 1, 65 give runs of 2 (33 pieces), and 200 give runs of 4 (50 pieces).
        int perPiece = std::max(1, (triangles + kMaxPieces - 1) / kMaxPieces);
        IntRect piece;
        for (int t = 0; t < triangles; ++t) {
            const int* tri = idx + t * 3;
            if (t > 0 && exact && AxisAlignedPair(v, tri - 3, tri)) exact = false;
            float x0 = v[tri[0]].position.x, x1 = x0, y0 = v[tri[0]].position.y, y1 = y0;
            for (int j = 1; j < 3; ++j) {
                x0 = std::min(x0, v[tri[j]].position.x);
                x1 = std::max(x1, v[tri[j]].position.x);
                y0 = std::min(y0, v[tri[j]].position.y);
                y1 = std::max(y1, v[tri[j]].position.y);
            }
            piece = Union(piece, Cover(x0, y0, x1, y1));
            // The last triangle closes its run even when the run is short; otherwise its bounds
            // would be lost.
            if ((t + 1) % perPiece == 0 || t + 1 == triangles) {
                bounds = Union(bounds, piece);
                IntRect clipped = Intersect(piece, clip_);
                // Pieces wholly outside the clip are dropped, so a draw may end up with fewer
                // pieces than runs, or none.
                if (!clipped.Empty()) pieces_.push_back(clipped);
                piece = {};
            }
        }
    }
    AddDraw(bounds, bounded, exact);
    // AddDraw has just pushed this record and knows nothing of pieces, so the range is filled in
    // here. Unbounded geometry keeps a count of 0.
    RecordedDraw& d = draws_.back();
    d.firstPiece = firstPiece;
    d.pieceCount = static_cast<int>(pieces_.size()) - firstPiece;
}

void FrameRecord::DrawCommand(const Command& c) {
    switch (c.op) {
        case Op::Begin:
            target_.BeginFrame(c.sprite.tint);
            break;
        case Op::Clip: {
            IntRect r{static_cast<int>(c.sprite.dst.x), static_cast<int>(c.sprite.dst.y),
                      static_cast<int>(c.sprite.dst.w), static_cast<int>(c.sprite.dst.h)};
            target_.SetClip(&r);
            break;
        }
        case Op::NoClip:
            target_.SetClip(nullptr);
            break;
        case Op::Fill:
            target_.FillRect(c.sprite.dst, c.sprite.tint);
            break;
        case Op::Sprite:
            target_.DrawSprite(*c.texture, c.sprite);
            break;
        case Op::Geometry:
            target_.DrawGeometry(c.texture, vertices_.data() + c.firstVertex, c.vertexCount,
                                 c.indexCount ? indices_.data() + c.firstIndex : nullptr, c.indexCount);
            break;
    }
}

void FrameRecord::Replay() {
    for (const Command& c : commands_) DrawCommand(c);
    // EndFrame is not recorded as a command, so the target's frame has to be ended here.
    target_.EndFrame();
}

void FrameRecord::ReplayAreas(std::span<const IntRect> areas) {
    Color clear = ClearColor();
    for (const IntRect& area : areas) {
        target_.ClearArea(area, clear);
        // The loop counts on ClearArea leaving the clip at the area, and calls SetClip only when a
        // draw needs a different one. `clip` must therefore follow each change made to the target.
        IntRect clip = area;
        // Draws keep their recorded order, so overlaps come out as in a full replay. Recorded clip
        // commands are not visited; each draw carries its own clip.
        for (const RecordedDraw& d : draws_) {
            IntRect within = Intersect(d.bounds, area);
            if (within.Empty()) continue;
            // A clip of 0,0,100,100 and an area of 50,50,100,100 (x, y, w, h) leave 50,50,50,50.
            IntRect wanted = Intersect(d.clip, area);
            if (!(wanted == clip)) {
                clip = wanted;
                target_.SetClip(&clip);
            }
            DrawCommand(commands_[d.command]);
        }
    }
    target_.SetClip(nullptr);
    target_.EndFrameAreas(areas.data(), static_cast<int>(areas.size()));
}

bool FrameRecord::SameAs(const FrameRecord& other) const {
    // The command counts must match before the comparison below, which reads as many commands from
    // `other` as this frame holds.
    if (width_ != other.width_ || height_ != other.height_ || commands_.size() != other.commands_.size())
        return false;
    if (!std::equal(commands_.begin(), commands_.end(), other.commands_.begin())) return false;
    return std::equal(vertices_.begin(), vertices_.end(), other.vertices_.begin(), other.vertices_.end(),
                      SameVertex) &&
           indices_ == other.indices_;
}

bool FrameRecord::SameDraw(const RecordedDraw& a, const FrameRecord& other, const RecordedDraw& b) const {
    // A differing hash settles it cheaply. An equal hash proves nothing, so the content is still
    // compared in full.
    if (a.hash != b.hash || !(a.clip == b.clip)) return false;
    const Command& ca = commands_[a.command];
    const Command& cb = other.commands_[b.command];
    if (!(ca == cb)) return false;
    if (ca.op != Op::Geometry) return true;
    // The commands compared equal, so both have the same counts and the ranges in `other` are long
    // enough, though their offsets may differ.
    return std::equal(vertices_.begin() + ca.firstVertex, vertices_.begin() + ca.firstVertex + ca.vertexCount,
                      other.vertices_.begin() + cb.firstVertex, SameVertex) &&
           std::equal(indices_.begin() + ca.firstIndex, indices_.begin() + ca.firstIndex + ca.indexCount,
                      other.indices_.begin() + cb.firstIndex);
}

Color FrameRecord::ClearColor() const {
    // The front command is the one BeginFrame pushed; a record that is empty or has been cleared
    // gives black.
    return commands_.empty() ? Color::Black() : commands_.front().sprite.tint;
}

void FrameRecord::Clear() {
    // The vectors keep their capacity for the next recording. The size, clip and statistics are
    // left as they are.
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    draws_.clear();
    pieces_.clear();
}

}  // namespace eng
