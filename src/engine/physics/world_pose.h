#pragma once
// An object's world position, rotation and scale, worked out in one walk up its parents (the same
// composition as Object::TransformPoint: scale, rotate, then translate): where the physics world places its
// body, and where ColliderIndex places its shapes.

#include "engine/base/math.h"

namespace eng {

class Object;

// Where an object stands in the world; compared exactly to tell whether its body must be moved.
struct WorldPose {
    Vec2 position{};
    float rotation = 0;  // degrees, counter-clockwise
    Vec2 scale{1, 1};    // the product of the local scales up to the root
    bool operator==(const WorldPose&) const = default;
};

// The world pose of `o`.
WorldPose PoseOf(const Object& o);

}  // namespace eng
