#pragma once
// BubbleExplosionPoolObject: on a pop effect, the pool side of it. Each time the effect is shown it sprays
// its particles anew and hides itself `sec` seconds of game time later, which returns it to the pool.

#include "engine/core/component.h"

class BubbleExplosionPoolObject : public eng::Component {
public:
    // Seconds the effect stays shown.
    float sec = 1.0f;

    // Shown: restarts every particle effect of the effect (children included) and the timer.
    void OnEnable() override;
    // Hides the effect once `sec` seconds have passed since it was shown.
    void Update() override;
    // Hides the effect now (back in the pool).
    void Hide();

private:
    double shownAt_ = 0;
};
