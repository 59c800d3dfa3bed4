/*
 * Stateless steps for scrolling: DragOffset places the content while a finger holds it, and
 * StepRelease moves it afterwards. Both work with the same range, 0 to the maximum offset, and
 * allow positions outside it: a drag meets growing resistance there, and a release springs back to
 * the nearest end.
 */
#include "engine/ui/scroll_motion.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr float kStopSpeed = 1.0f;  // px/s below which the content stops
constexpr float kRubberStiffness = 0.55f;
constexpr float kSnapDistance = 0.05f;  // px from an end at which a spring-back is done

// A critically damped spring towards `target` (the game-engine "smooth damp" step).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below finite when the elasticity is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Never overshoot the target on the way back.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}

}  // namespace

float MaxScroll(float viewHeight, float contentHeight) {
    return std::max(0.0f, contentHeight - viewHeight);
}

float RubberBand(float overshoot, float viewHeight) {
    if (viewHeight <= 0) return 0;
    // k runs from 0 towards 1 without reaching it. An overshoot of 100 in a view 800 high gives k
    // of about 0.064, so the content moves about 51.
    float k = 1.0f - 1.0f / (std::fabs(overshoot) * kRubberStiffness / viewHeight + 1.0f);
    return std::copysign(k * viewHeight, overshoot);
}

float DragOffset(float start, float fingerDelta, float maxOffset, float viewHeight) {
    float raw = start - fingerDelta;
    if (raw < 0) return RubberBand(raw, viewHeight);
    if (raw > maxOffset) return maxOffset + RubberBand(raw - maxOffset, viewHeight);
    return raw;
}

ScrollMotion StepRelease(ScrollMotion m, float maxOffset, float dt, bool inertia, float deceleration,
                         float elasticity) {
    if (dt <= 0) return m;
    // The clamp needs maxOffset to be at least 0, which MaxScroll ensures.
    float bound = std::clamp(m.offset, 0.0f, maxOffset);
    // Outside the range the spring takes the whole step, even with inertia off, so content is not
    // left stranded past an end.
    if (m.offset != bound) {
        m.offset = SmoothDamp(m.offset, bound, m.velocity, elasticity, dt);
        if (std::fabs(m.offset - bound) < kSnapDistance) {
            m.offset = bound;
            m.velocity = 0;
        }
        return m;
    }
    if (!inertia) {
        m.velocity = 0;
        return m;
    }
    // Raising to the power dt makes the slowdown independent of the frame rate: at 0.1 per second,
    // a speed of 1000 falls to about 316 after half a second.
    m.velocity *= std::pow(std::clamp(deceleration, 0.0f, 1.0f), dt);
    if (std::fabs(m.velocity) < kStopSpeed) m.velocity = 0;
    // A glide may run past an end here; the next step hands its remaining velocity to the spring.
    m.offset += m.velocity * dt;
    return m;
}

}  // namespace eng
