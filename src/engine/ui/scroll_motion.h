#pragma once
// The motion of a scroll view's content, as plain functions. The offset is how far the content has
// moved up, in reference pixels: 0 shows its top, MaxScroll its bottom; beyond those ends it is pulled
// back elastically.

namespace eng {

// The largest resting offset: how much taller the content is than the view (0 when it fits).
float MaxScroll(float viewHeight, float contentHeight);

// How far the content goes past an end when the finger drags it `overshoot` past (a rubber band:
// less and less, never more than the view's height). Keeps the sign of `overshoot`.
float RubberBand(float overshoot, float viewHeight);

// Where a drag that started at offset `start` puts the content after the finger moved `fingerDelta`
// reference pixels (positive: down), with the rubber band past both ends.
float DragOffset(float start, float fingerDelta, float maxOffset, float viewHeight);

// The content's motion after the finger let go.
struct ScrollMotion {
    float offset = 0;
    float velocity = 0;  // reference pixels per second, positive: towards larger offsets
};

// One step of `dt` seconds after release: past an end, a critically damped spring pulls the content
// back in about `elasticity` seconds; inside, it glides on (when `inertia`) while its velocity is
// multiplied by `deceleration` every second. The velocity stops below 1 pixel per second.
ScrollMotion StepRelease(ScrollMotion m, float maxOffset, float dt, bool inertia, float deceleration,
                         float elasticity);

}  // namespace eng
