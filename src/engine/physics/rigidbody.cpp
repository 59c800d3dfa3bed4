/*
 * Keeps a body's settings in the component and mirrors them to a Box2D body while one is bound.
 * Enabling asks the physics world to attach, which calls back into BindBody; disabling unbinds the
 * same way. Setters store their value and also forward it when there is a body, so they work in
 * either state. While bound, the body holds the true velocity, and the stored one is refreshed
 * from it on unbinding. Angles are degrees here and radians in Box2D.
 */
#include "engine/physics/rigidbody.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/physics/body_mass.h"
#include "engine/physics/physics_world.h"

namespace eng {
namespace {

bool Finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

void Rigidbody::OnEnable() {
    if (PhysicsWorld* w = engine().Get<PhysicsWorld>())
        w->AttachRigidbody(*this);
    else
        Log::Error("Rigidbody on \"{}\" has no physics world; add PhysicsWorld to the engine first.",
                   object().Name());
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* w = engine().Get<PhysicsWorld>()) w->DetachRigidbody(*this);
}

void Rigidbody::BindBody(b2Body* body) {
    // The getters read the live body, so they must run before body_ is cleared. The stored values
    // may be out of date, since forces and contacts change the body's velocity without touching
    // them.
    if (body_ && !body) {
        velocity_ = Velocity();
        angularVelocity_ = AngularVelocity();
    }
    body_ = body;
    if (body_) ApplySettings();
}

void Rigidbody::ApplySettings() {
    // The type is set first because Box2D ignores velocities given to a static body and clears
    // pending forces when the type changes.
    body_->SetType(kinematic_ ? b2_kinematicBody : b2_dynamicBody);
    body_->SetGravityScale(gravityScale_);
    body_->SetLinearDamping(drag_);
    body_->SetFixedRotation(freezeRotation_);
    body_->SetLinearVelocity({velocity_.x, velocity_.y});
    body_->SetAngularVelocity(angularVelocity_ * kDegToRad);
    // Freezing or freeing rotation makes Box2D recompute the mass from the fixtures, so the mass
    // is normalised after it.
    NormaliseMass(*body_);
    if (pendingForce_.x != 0 || pendingForce_.y != 0)
        body_->ApplyForceToCenter({pendingForce_.x, pendingForce_.y}, true);
    // Cleared so that the force acts once and not again on the next body. A kinematic body ignores
    // it, and it is dropped all the same.
    pendingForce_ = {};
}

void Rigidbody::SetKinematic(bool on) {
    if (on == kinematic_) return;
    kinematic_ = on;
    if (!body_) return;
    // Read before the type change and set again after it, so the switch carries the linear
    // velocity over.
    Vec2 v = Velocity();
    body_->SetType(on ? b2_kinematicBody : b2_dynamicBody);
    body_->SetLinearVelocity({v.x, v.y});
    NormaliseMass(*body_);
}

Vec2 Rigidbody::Velocity() const {
    if (!body_) return velocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody::SetVelocity(Vec2 v) {
    if (!Finite(v)) {
        Log::Error("Rigidbody on \"{}\": velocity must be finite; it is unchanged.", object().Name());
        return;
    }
    velocity_ = v;
    if (body_) body_->SetLinearVelocity({v.x, v.y});
}

float Rigidbody::AngularVelocity() const {
    // For example, 90 degrees per second is held by the body as about 1.571 radians per second.
    return body_ ? body_->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) return;
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody::AddForce(Vec2 force) {
    if (!Finite(force)) {
        Log::Error("Rigidbody on \"{}\": force must be finite; it is ignored.", object().Name());
        return;
    }
    // With a body, Box2D sums the forces and clears them after the step. Without one they add up
    // here: (2, 0) and then (0, 3) are applied as (2, 3) on binding.
    if (body_)
        body_->ApplyForceToCenter({force.x, force.y}, true);
    else
        pendingForce_ += force;
}

void Rigidbody::SetGravityScale(float scale) {
    if (!std::isfinite(scale)) return;
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

void Rigidbody::SetFreezeRotation(bool on) {
    freezeRotation_ = on;
    if (!body_) return;
    body_->SetFixedRotation(on);
    NormaliseMass(*body_);
}

void Rigidbody::SetDrag(float drag) {
    if (!std::isfinite(drag) || drag < 0) {
        Log::Error("Rigidbody on \"{}\": drag must be zero or more; it is unchanged.", object().Name());
        return;
    }
    drag_ = drag;
    if (body_) body_->SetLinearDamping(drag);
}

Vec2 Rigidbody::Position() const {
    if (!body_) return object().Position();
    b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

Vec2 Rigidbody::InterpolatedPosition() const {
    if (!body_) return object().Position();
    const Clock& clock = engine().clock();
    // With a step of 0.02 s, game time 1.01 and fixed time 1.00 give t = 0.5, halfway between the
    // last two positions. The clamp below keeps the result from running past either end.
    double t = (clock.Time() - clock.FixedTime()) / Clock::kFixedStep;
    return Vec2::Lerp(previous_, current_, static_cast<float>(std::clamp(t, 0.0, 1.0)));
}

void Rigidbody::RecordStep(Vec2 position) {
    previous_ = current_;
    current_ = position;
}

void Rigidbody::ResetInterpolation(Vec2 position) {
    // Equal end points give this position for every t, so a placed body is not drawn sliding from
    // its old place.
    previous_ = current_ = position;
}

}  // namespace eng
