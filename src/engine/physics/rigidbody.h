#pragma once
// A Rigidbody makes its object's body dynamic (moved by gravity, forces and contacts) or kinematic (moved
// by its velocity and by setting the object's transform, pushed by nothing). Its mass is always 1. The
// physics world writes the body's position and rotation back to the object after every step. Settings
// made before the body exists (inside a scene build, on an inactive object) are applied when it appears.
// Without an enabled Rigidbody an object's colliders sit on a static body that follows its transform.

#include "engine/base/math.h"
#include "engine/core/component.h"

class b2Body;

namespace eng {

class Rigidbody final : public Component {
public:
    static constexpr float kMass = 1.0f;

    // Kinematic bodies ignore gravity, forces and pushes; they move by velocity and by transform.
    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool on);
    // Linear velocity, metres per second.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 v);
    // Angular velocity, degrees per second counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // Adds a force (newtons) applied during the next physics step only; ignored by kinematic bodies.
    void AddForce(Vec2 force);
    // Multiplies the world's gravity for this body (default 1).
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    // Frozen rotation: contacts never turn the body.
    bool FreezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool on);
    // Linear damping, per second (default 0).
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float Mass() const { return kMass; }
    // The body's position after the last step (the object's position while there is no body).
    Vec2 Position() const;
    // For drawing: the position between the last two steps, matching how far game time has run past the
    // last step.
    Vec2 InterpolatedPosition() const;

    void OnEnable() override;
    void OnDisable() override;

    // ---- used by the physics world ----
    // Binds the Box2D body (nullptr unbinds; the velocity is kept for the next body).
    void BindBody(b2Body* body);
    b2Body* Body() const { return body_; }
    // Records the body's position after a step (the interpolation's end point).
    void RecordStep(Vec2 position);
    // Starts interpolation afresh at `position` (the body was placed, not moved).
    void ResetInterpolation(Vec2 position);

private:
    void ApplySettings();

    b2Body* body_ = nullptr;
    bool kinematic_ = false;
    bool freezeRotation_ = false;
    float gravityScale_ = 1.0f;
    float drag_ = 0.0f;
    Vec2 velocity_{};
    float angularVelocity_ = 0;
    Vec2 pendingForce_{};
    Vec2 previous_{}, current_{};
};

}  // namespace eng
