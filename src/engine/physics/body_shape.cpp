/*
 * Turns a collider's local geometry into a scaled shape in its body's frame, makes Box2D fixtures
 * from such shapes, and tests them against circles and points. MakeBodyShape comes first, since
 * the other functions take a shape with the scale already applied. The overlap tests get the
 * body's position and rotation separately, as a transform.
 */
#include "engine/physics/body_shape.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Box2D needs a box with some area to compute its mass.
constexpr float kMinHalfExtent = 0.001f;
constexpr float kTouchSlack = kShapeTouchSlack;

}  // namespace

BodyShape MakeBodyShape(const ColliderGeometry& g, Vec2 scale) {
    // Extents use the scale's magnitude while the centre keeps its sign: offset 1 and width 2 at x
    // scale -3 give centre -3 and half width 3.
    float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
    BodyShape s;
    s.kind = g.shape;
    s.center = {g.offset.x * scale.x, g.offset.y * scale.y};
    if (g.shape == ColliderShape::Box) {
        s.half = {std::max(kMinHalfExtent, 0.5f * g.size.x * sx),
                  std::max(kMinHalfExtent, 0.5f * g.size.y * sy)};
    } else {
        s.radius = g.radius * std::max(sx, sy);
    }
    return s;
}

b2Fixture* CreateShapeFixture(b2Body& body, const BodyShape& shape, bool sensor, uintptr_t userData) {
    b2FixtureDef def;
    def.density = 1.0f;
    def.isSensor = sensor;
    def.userData.pointer = userData;
    // Both shapes outlive the branches because def.shape must still point to a live one when
    // CreateFixture clones it.
    b2CircleShape circle;
    b2PolygonShape box;
    if (shape.kind == ColliderShape::Box) {
        box.SetAsBox(shape.half.x, shape.half.y, shape.center, 0.0f);
        def.shape = &box;
    } else {
        circle.m_p = shape.center;
        circle.m_radius = shape.radius;
        def.shape = &circle;
    }
    return body.CreateFixture(&def);
}

bool ShapeOverlapsCircle(const BodyShape& shape, const b2Transform& xf, b2Vec2 center, float radius) {
    return ShapeOverlapsCircleInline(shape, xf, center, radius);
}

bool ShapeContainsPoint(const BodyShape& shape, const b2Transform& xf, b2Vec2 point) {
    // The inverse transform brings the point into the body's frame, where the box is axis-aligned
    // even when the body is turned.
    b2Vec2 local = b2MulT(xf, point) - shape.center;
    if (shape.kind == ColliderShape::Box)
        return std::fabs(local.x) <= shape.half.x + kTouchSlack &&
               std::fabs(local.y) <= shape.half.y + kTouchSlack;
    float r = shape.radius + kTouchSlack;
    return local.LengthSquared() <= r * r;
}

}  // namespace eng
