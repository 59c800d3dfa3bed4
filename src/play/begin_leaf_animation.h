#pragma once
// BeginLeafAnimation: sits on the leaf grown by GROW. The leaf's own growth calls OnFinishedAnimation at
// its end; the growth rule waits for that through OnFinished before it grows the next leaf.

#include <functional>

#include "engine/core/component.h"

class BeginLeafAnimation : public eng::Component {
public:
    // Set when the leaf has finished growing.
    bool finished = false;
    // Called by the leaf's animation at its end.
    void OnFinishedAnimation() { finished = true; }
    // Runs `callback` once `finished` is set (checked once a frame); never when the leaf goes first.
    void OnFinished(std::function<void()> callback);

private:
    eng::Routine WaitFinished(std::function<void()> callback);
};

// LeafGrow: the leaf's animation — it unfolds from nothing to its full size over `duration` seconds with
// a slight sway, then calls OnFinishedAnimation on the BeginLeafAnimation of its object.
class LeafGrow : public eng::Component {
public:
    float duration = 0.18f;
    void Start() override;
    void Update() override;

private:
    float age_ = 0;
    bool done_ = false;
    float fullScale_ = 1;
};
