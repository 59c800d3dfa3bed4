/*
 * Supplies the circle geometry for a collider, keeping its radius finite and non-negative and
 * asking for a rebuild when it changes.
 */
#include "engine/physics/circle_collider.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/core/object.h"

namespace eng {
namespace {

// Zero passes and, unlike a box's extents, is not raised later: overlap tests then see a point
// widened only by the touch slack.
bool ValidRadius(float r) {
    return std::isfinite(r) && r >= 0;
}

}  // namespace

CircleCollider::CircleCollider(float radius, Vec2 offset) {
    if (ValidRadius(radius))
        radius_ = radius;
    else
        Log::Error("CircleCollider radius {} must be finite and not negative; 0.5 is used.", radius);
    if (std::isfinite(offset.x) && std::isfinite(offset.y))
        SetOffset(offset);
    else
        Log::Error("CircleCollider offset must be finite; (0, 0) is used.");
}

void CircleCollider::SetRadius(float radius) {
    if (!ValidRadius(radius)) {
        Log::Error("CircleCollider radius {} on \"{}\" must be finite and not negative; it is unchanged.",
                   radius, object().Name());
        return;
    }
    // An equal radius returns early and spares the world a rebuild.
    if (radius == radius_) return;
    radius_ = radius;
    ShapeChanged();
}

// The size stays empty because MakeBodyShape reads only the radius for a circle.
ColliderGeometry CircleCollider::Geometry() const {
    return {ColliderShape::Circle, Offset(), {}, radius_};
}

}  // namespace eng
