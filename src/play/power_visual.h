#pragma once
// PowerVisual: the life of one power-up visual (blast, wave, rainbow sparkle). When it starts it plays
// every particle burst of its subtree; over `duration` seconds of game time its sprites scale from
// `fromScale` to `toScale` (times their size at the start) and fade from `fromAlpha` to `toAlpha`. With
// `loop` the sprite cycle and the bursts repeat every `duration`. The visual is removed by the rule that
// made it, never by itself.

#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class SpriteRenderer;
}

class PowerVisual : public eng::Component {
public:
    float duration = 0.4f;
    float fromScale = 0.4f;
    float toScale = 1.2f;
    float fromAlpha = 1.0f;
    float toAlpha = 0.0f;
    bool loop = false;
    // Seconds of game time since it started.
    float Age() const { return age_; }

    void Start() override;
    void Update() override;

private:
    struct Sprite {
        eng::Ref<eng::SpriteRenderer> renderer;
        eng::Vec2 size;
        eng::Color color;
    };
    void Apply(float t);
    void PlayBursts();
    std::vector<Sprite> sprites_;
    float age_ = 0;
};

// Sets every drawable of `effect`'s subtree (sprites and particle bursts) `places` sorting places above
// the picture of the bubble on `bubble`; nothing when that bubble has no picture. With `particlesOnly`
// only the particle bursts are raised.
void DrawEffectAbove(eng::Object& effect, const eng::Object& bubble, int places, bool particlesOnly = false);
