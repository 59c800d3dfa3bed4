#pragma once
// FireworkSpark: one firework of the sequence. Each time its object is shown it sprays its particle
// effects (children included) anew and its flash picture bursts open: it grows from a point to full size
// and fades over `duration` seconds of game time.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class SpriteRenderer;
}

class FireworkSpark : public eng::Component {
public:
    // The star-shaped flash (on a child of this object); optional.
    eng::Ref<eng::SpriteRenderer> flash;
    float duration = 0.6f;

    void OnEnable() override;
    void Update() override;

private:
    void Apply(float t);
    double shownAt_ = 0;
};
