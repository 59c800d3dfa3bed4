#include "engine/physics/body_mass.h"

#include <box2d/box2d.h>

#include "engine/physics/rigidbody.h"

namespace eng {

void NormaliseMass(b2Body& body) {
    if (body.GetType() != b2_dynamicBody) return;
    body.ResetMassData();
    b2MassData md;
    body.GetMassData(&md);
    if (md.mass > 0) {
        float k = Rigidbody::kMass / md.mass;
        md.I *= k;
    } else {
        // Box2D 2.4.1 leaves a body without shapes at mass 0, which no force or gravity moves.
        md.center.SetZero();
        md.I = 0;
    }
    md.mass = Rigidbody::kMass;
    body.SetMassData(&md);
}

}  // namespace eng
