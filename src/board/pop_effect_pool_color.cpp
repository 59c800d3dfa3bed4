/*
 * Tints a pop effect by writing one looked-up colour into the referenced particle bursts and
 * sprites; the lookup itself is forwarded to PopColor.
 */
#include "board/pop_effect_pool_color.h"

#include "board/pop_colors.h"
#include "engine/render/particle_burst.h"
#include "engine/render/sprite_renderer.h"

void BubbleExplosionColor::SetColor(ItemColor c) {
    const eng::Color colour = GetColor(c);
    for (const eng::Ref<eng::ParticleBurst>& entry : particles)
        if (eng::ParticleBurst* burst = entry.Get()) {
            burst->startColor = colour;
            burst->endColor = colour.WithAlpha(0);
        }
    // The flash keeps its current alpha: one at alpha 0.4 changes hue and stays at 0.4.
    for (const eng::Ref<eng::SpriteRenderer>& entry : flashes)
        if (eng::SpriteRenderer* flash = entry.Get()) flash->color = colour.WithAlpha(flash->color.a);
}

eng::Color BubbleExplosionColor::GetColor(ItemColor c) {
    return PopColor(c);
}
