#pragma once
// Internal to the physics module: a collider's shape in its body's frame (scale applied), how to make its
// Box2D fixture, and exact overlap tests for queries (Box2D's own tests give boxes a 0.01 m skin).

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/collider.h"

namespace eng {

struct BodyShape {
    ColliderShape kind = ColliderShape::Circle;
    b2Vec2 center{0, 0};  // in the body's frame
    b2Vec2 half{0, 0};    // box half extents
    float radius = 0;     // circle
};

// The shape of `g` on a body whose object has world scale `scale` (negative scales mirror nothing).
BodyShape MakeBodyShape(const ColliderGeometry& g, Vec2 scale);
// A fixture of `shape` on `body`; density 1 (the body's mass is normalised afterwards).
b2Fixture* CreateShapeFixture(b2Body& body, const BodyShape& shape, bool sensor, uintptr_t userData);
// Floating-point room for "exactly touching" shapes.
inline constexpr float kShapeTouchSlack = 1e-5f;
// True when the circle (world space) overlaps or touches the shape placed by `xf`.
bool ShapeOverlapsCircle(const BodyShape& shape, const b2Transform& xf, b2Vec2 center, float radius);
// The same test, inline for query loops that run it thousands of times (ShapeOverlapsCircle is this).
inline bool ShapeOverlapsCircleInline(const BodyShape& shape, const b2Transform& xf, b2Vec2 center,
                                      float radius) {
    const b2Vec2 local = b2MulT(xf, center) - shape.center;
    if (shape.kind == ColliderShape::Box) {
        const b2Vec2 nearest{std::clamp(local.x, -shape.half.x, shape.half.x),
                             std::clamp(local.y, -shape.half.y, shape.half.y)};
        const float r = radius + kShapeTouchSlack;
        return (local - nearest).LengthSquared() <= r * r;
    }
    const float r = radius + shape.radius + kShapeTouchSlack;
    return local.LengthSquared() <= r * r;
}
// True when the point (world space) is inside or on the shape placed by `xf`.
bool ShapeContainsPoint(const BodyShape& shape, const b2Transform& xf, b2Vec2 point);

}  // namespace eng
