#pragma once
// BubbleExplosionColor: on a pop effect, the particle effects (and flash pictures) whose colour follows
// the colour of the bubble that burst.

#include <vector>

#include "core/item_enums.h"
#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class ParticleBurst;
class SpriteRenderer;
}  // namespace eng

class BubbleExplosionColor : public eng::Component {
public:
    // The particle effects that take the start colour GetColor(c); their end colour is the same colour,
    // transparent, so the spray keeps the bubble's colour as it fades.
    std::vector<eng::Ref<eng::ParticleBurst>> particles;
    // Pictures tinted with the same colour (the flash ring of the pop).
    std::vector<eng::Ref<eng::SpriteRenderer>> flashes;

    // Colours every entry of particles and flashes after `c`; missing entries are skipped.
    void SetColor(ItemColor c);
    // The pop colour of `c`: blue, green, red, violet, yellow (1, 0.92, 0.016) and orange ("FF8400FF") as
    // themselves, Unbreakable grey (0.5), anything else white.
    static eng::Color GetColor(ItemColor c);
};
