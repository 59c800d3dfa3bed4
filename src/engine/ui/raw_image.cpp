/*
 * Draws the picture's texture, obtained through the art cache, over the widget's screen rectangle,
 * first shrinking that rectangle to the picture's aspect if asked.
 */
#include "engine/ui/raw_image.h"

#include "engine/render/art_cache.h"
#include "engine/render/render_context.h"

namespace eng {

void RawImage::DrawWidget(RenderContext& ctx, const WidgetDraw& draw) {
    Rect r = draw.frame.ScreenRect();
    if (!picture || r.w <= 0 || r.h <= 0) return;
    TexturePtr texture = ctx.art().Picture(picture);
    if (!texture) return;
    if (preserveAspect && texture->Width() > 0 && texture->Height() > 0) {
        const float aspect = static_cast<float>(texture->Width()) / static_cast<float>(texture->Height());
        // Full width is tried first: a 200 × 100 picture in a 100 × 100 rectangle becomes 100 ×
        // 50, moved down by 25.
        float w = r.w, h = r.w / aspect;
        if (h > r.h) {
            h = r.h;
            w = r.h * aspect;
        }
        r = {r.x + (r.w - w) * 0.5f, r.y + (r.h - h) * 0.5f, w, h};
    }
    SpriteOptions o;
    o.tint = color * draw.tint;
    ctx.DrawTexture(*texture, r, o);
}

}  // namespace eng
