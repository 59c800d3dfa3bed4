#include "engine/render/frame_record.h"

#include <algorithm>

namespace eng {
namespace {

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

}  // namespace

bool FrameRecord::Command::operator==(const Command& o) const {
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
    Command c;
    c.op = Op::Begin;
    c.sprite.tint = clear;
    commands_.push_back(c);
    stats_ = {};
}

void FrameRecord::SetClip(const IntRect* clip) {
    Command c;
    c.op = clip ? Op::Clip : Op::NoClip;
    if (clip)
        c.sprite.dst = {static_cast<float>(clip->x), static_cast<float>(clip->y), static_cast<float>(clip->w),
                        static_cast<float>(clip->h)};
    commands_.push_back(c);
}

void FrameRecord::FillRect(const Rect& dst, Color color) {
    Command c;
    c.op = Op::Fill;
    c.sprite.dst = dst;
    c.sprite.tint = color;
    commands_.push_back(c);
    ++stats_.rects;
}

void FrameRecord::DrawSprite(const Texture& texture, const SpriteDraw& draw) {
    Command c;
    c.op = Op::Sprite;
    c.texture = &texture;
    c.serial = texture.Serial();
    c.sprite = draw;
    commands_.push_back(c);
    ++stats_.sprites;
}

void FrameRecord::DrawGeometry(const Texture* texture, const Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount) {
    Command c;
    c.op = Op::Geometry;
    c.texture = texture;
    c.serial = texture ? texture->Serial() : 0;
    c.firstVertex = static_cast<int>(vertices_.size());
    c.vertexCount = std::max(0, vertexCount);
    c.firstIndex = static_cast<int>(indices_.size());
    c.indexCount = indices ? std::max(0, indexCount) : 0;
    vertices_.insert(vertices_.end(), vertices, vertices + c.vertexCount);
    if (indices) indices_.insert(indices_.end(), indices, indices + c.indexCount);
    commands_.push_back(c);
    stats_.triangles += (indices ? c.indexCount : c.vertexCount) / 3;
}

void FrameRecord::Replay() {
    for (const Command& c : commands_) {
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
    target_.EndFrame();
}

bool FrameRecord::SameAs(const FrameRecord& other) const {
    if (width_ != other.width_ || height_ != other.height_ || commands_.size() != other.commands_.size())
        return false;
    if (!std::equal(commands_.begin(), commands_.end(), other.commands_.begin())) return false;
    return std::equal(vertices_.begin(), vertices_.end(), other.vertices_.begin(), other.vertices_.end(),
                      SameVertex) &&
           indices_ == other.indices_;
}

void FrameRecord::Clear() {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
}

}  // namespace eng
