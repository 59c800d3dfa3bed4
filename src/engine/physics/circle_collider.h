#pragma once
// A circle in its object's local space; the object's larger scale axis scales its radius.

#include "engine/physics/collider.h"

namespace eng {

class CircleCollider final : public Collider {
public:
    // A circle of `radius` metres centred at `offset`. A negative or non-finite radius logs an error and
    // leaves 0.5.
    explicit CircleCollider(float radius = 0.5f, Vec2 offset = {});

    float Radius() const { return radius_; }
    // Changes the radius at any time; a negative or non-finite radius logs an error and is ignored.
    void SetRadius(float radius);
    ColliderGeometry Geometry() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace eng
