#pragma once
// What a ray or line cast reports for one collider it crosses.

#include "engine/base/math.h"
#include "engine/core/handle.h"

namespace eng {

class Collider;
class Object;

struct RaycastHit {
    Ref<Collider> collider;
    Ref<Object> object;
    Vec2 point{};        // where the cast enters the collider (the origin for a cast that starts inside it)
    Vec2 normal{};       // surface normal at `point` (minus the cast direction for a cast that starts inside)
    float distance = 0;  // metres from the origin along the cast
    float fraction = 0;  // distance divided by the cast's length
};

}  // namespace eng
