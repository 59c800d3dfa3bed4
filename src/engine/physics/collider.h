#pragma once
// Colliders: the shapes of an object's physics body. All colliders of one object share one body: a static
// body that follows the object's transform, or the dynamic/kinematic body of its Rigidbody. A collider is
// in the world while it is enabled and its object is active; a disabled collider is invisible to contacts
// and queries. Its layer is its object's layer. Sizes are in metres in the object's local space and are
// multiplied by the object's world scale.

#include <cstdint>

#include "engine/base/math.h"
#include "engine/core/component.h"

namespace eng {

class PhysicsWorld;

enum class ColliderShape : uint8_t { Box, Circle };

// A collider's shape in its object's local space, before the object's scale is applied.
struct ColliderGeometry {
    ColliderShape shape = ColliderShape::Circle;
    Vec2 offset{};        // centre of the shape relative to the object's origin
    Vec2 size{1, 1};      // box: full width and height
    float radius = 0.5f;  // circle
};

class Collider : public Component {
public:
    ~Collider() override;

    // Centre of the shape relative to the object's origin, local units. May be changed at any time.
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    // A trigger reports trigger contacts and pushes nothing; queries see triggers too.
    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool on);
    // The shape as the physics world builds it.
    virtual ColliderGeometry Geometry() const = 0;
    // True while the collider has a shape in the physics world (enabled, active, a world exists).
    bool InWorld() const { return inWorld_; }
    // Creation order of colliders; with the object id it gives queries their stable order.
    uint64_t Serial() const { return serial_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnLayerChanged() override;

protected:
    Collider();
    // Subclasses call this after changing their size so the shape in the world is rebuilt.
    void ShapeChanged();

private:
    PhysicsWorld* World() const;

    Vec2 offset_{};
    bool trigger_ = false;
    bool inWorld_ = false;
    uint64_t serial_ = 0;
};

}  // namespace eng
