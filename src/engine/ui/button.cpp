/*
 * Keeps a button's pressed look: the flag switches the tint at once, while the scale eases towards
 * its target on each update.
 */
#include "engine/ui/button.h"

#include <cmath>

#include "engine/core/engine.h"

namespace eng {

Color Button::LookTint(bool interactableNow) const {
    if (!interactableNow) return disabledTint;
    return pressed_ ? pressedTint : Color::White();
}

void Button::Update() {
    float target = pressed_ ? pressedScale : 1.0f;
    float dt = engine().clock().UnscaledDeltaTime();
    // Snapping here also keeps zero out of the division below.
    if (transitionTime <= 0) {
        lookScale_ = target;
        return;
    }
    // Exponential approach: most of the way in transitionTime, whatever the frame rate.
    float k = 1.0f - std::exp(-3.0f * dt / transitionTime);
    lookScale_ += (target - lookScale_) * k;
    if (std::fabs(target - lookScale_) < 1e-3f) lookScale_ = target;
}

// Without this reset, a button disabled mid-press would come back pressed and shrunk.
void Button::OnDisable() {
    pressed_ = false;
    lookScale_ = 1.0f;
}

}  // namespace eng
