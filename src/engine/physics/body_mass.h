#pragma once
// Internal to the physics module: every dynamic body has mass 1, whatever its shapes; Box2D recomputes mass
// from the shapes whenever a fixture, the body type or the rotation lock changes, so call this after those.

class b2Body;

namespace eng {

// Scales the body's mass and rotational inertia so that its mass is 1 (shapes keep their proportions).
void NormaliseMass(b2Body& body);

}  // namespace eng
