#pragma once
// PopFlash: the ring that flashes where a bubble pops. Each time its object is shown the picture grows
// from `startScale` to `endScale` times its size and fades out over `duration` seconds of game time; its
// colour (set by BubbleExplosionColor) is kept, only its opacity changes.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class SpriteRenderer;
}

class PopFlash : public eng::Component {
public:
    // The picture that flashes (on this object or a child).
    eng::Ref<eng::SpriteRenderer> picture;
    float duration = 0.3f;
    float startScale = 0.45f;
    float endScale = 1.25f;
    float startAlpha = 0.9f;

    void OnEnable() override;
    void Update() override;

private:
    void Apply(float t);
    double shownAt_ = 0;
};
