/*
 * Composes an object's world pose by folding in each ancestor, from the parent up to the root.
 */
#include "engine/physics/world_pose.h"

#include "engine/core/object.h"

namespace eng {

WorldPose PoseOf(const Object& o) {
    WorldPose pose{o.LocalPosition(), o.LocalRotation(), o.LocalScale()};
    for (const Object* a = o.Parent(); a; a = a->Parent()) {
        Vec2 s = a->LocalScale();
        // Scale comes before rotation: (1, 0) under scale (2, 1) and 90 degrees becomes (0, 2).
        Vec2 p{pose.position.x * s.x, pose.position.y * s.y};
        if (a->LocalRotation() != 0) p = p.Rotated(a->LocalRotation());
        pose.position = p + a->LocalPosition();
        pose.rotation += a->LocalRotation();
        pose.scale = {pose.scale.x * s.x, pose.scale.y * s.y};
    }
    return pose;
}

}  // namespace eng
