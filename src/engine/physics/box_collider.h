#pragma once
// An axis-aligned box in its object's local space (it turns with the object).

#include "engine/physics/collider.h"

namespace eng {

class BoxCollider final : public Collider {
public:
    // A box of `size` metres (full width and height) centred at `offset`. A negative or non-finite size
    // logs an error and leaves 1 x 1.
    explicit BoxCollider(Vec2 size = {1, 1}, Vec2 offset = {});

    Vec2 Size() const { return size_; }
    // Changes the size at any time; a negative or non-finite size logs an error and is ignored.
    void SetSize(Vec2 size);
    ColliderGeometry Geometry() const override;

private:
    Vec2 size_{1, 1};
};

}  // namespace eng
