/*
 * Draws the named art at its object's position and rotation, with size multiplied by scale per
 * axis; empty art or non-positive alpha draws nothing.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/object.h"
#include "engine/render/render_context.h"

namespace eng {

void SpriteRenderer::Draw(RenderContext& ctx) {
    if (art.empty() || color.a <= 0.0f) return;
    const Object& o = object();
    Vec2 scale = o.LossyScale();
    SpriteOptions opts;
    opts.tint = color;
    opts.flipX = flipX;
    opts.flipY = flipY;
    ctx.DrawWorldSprite(art, o.Position(), {size.x * scale.x, size.y * scale.y}, o.Rotation(), opts);
}

}  // namespace eng
