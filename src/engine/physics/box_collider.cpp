/*
 * Supplies the box geometry for a collider, keeping its size finite and non-negative and asking
 * for a rebuild when it changes.
 */
#include "engine/physics/box_collider.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/core/object.h"

namespace eng {
namespace {

// Zero passes; MakeBodyShape later raises a zero half extent to its minimum.
bool ValidSize(Vec2 s) {
    return std::isfinite(s.x) && std::isfinite(s.y) && s.x >= 0 && s.y >= 0;
}

}  // namespace

BoxCollider::BoxCollider(Vec2 size, Vec2 offset) {
    if (ValidSize(size))
        size_ = size;
    else
        Log::Error("BoxCollider size ({}, {}) must be finite and not negative; 1 x 1 is used.", size.x,
                   size.y);
    // Checked here first so that SetOffset never takes its error path, which asks for the owning
    // object's name.
    if (std::isfinite(offset.x) && std::isfinite(offset.y))
        SetOffset(offset);
    else
        Log::Error("BoxCollider offset must be finite; (0, 0) is used.");
}

void BoxCollider::SetSize(Vec2 size) {
    if (!ValidSize(size)) {
        Log::Error("BoxCollider size ({}, {}) on \"{}\" must be finite and not negative; it is unchanged.",
                   size.x, size.y, object().Name());
        return;
    }
    if (size == size_) return;
    // Stored before ShapeChanged, so that Geometry already returns the new size during the
    // rebuild.
    size_ = size;
    ShapeChanged();
}

ColliderGeometry BoxCollider::Geometry() const {
    return {ColliderShape::Box, Offset(), size_, 0.0f};
}

}  // namespace eng
