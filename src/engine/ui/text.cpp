/*
 * Scales the style from reference to screen pixels, optionally shrinks it to the rectangle's
 * width, then draws the shadow and the text over it at an anchor picked by the alignment.
 */
#include "engine/ui/text.h"

#include <cmath>

#include "engine/render/render_context.h"

namespace eng {

void Text::DrawWidget(RenderContext& ctx, const WidgetDraw& draw) {
    if (text.empty()) return;
    Rect r = draw.frame.ScreenRect();
    // A widget flipped by a negative y scale still needs a positive font size.
    float scale = std::fabs(draw.frame.scale.y);
    TextStyle s = style;
    s.size = style.size * scale;
    s.outlineWidth = style.outlineWidth * scale;
    if (shrinkToFit && r.w > 0) {
        float width = ctx.MeasureText(text, s).x;
        if (width > r.w) {
            float k = r.w / width;
            // Text 200 wide in a rectangle 150 wide gives k = 0.75, so size 41 becomes 30, rounded
            // down from 30.75.
            s.size = std::floor(s.size * k);
            s.outlineWidth *= k;
        }
    }
    if (s.size < 1.0f) return;
    s.color = style.color * draw.tint;
    s.outlineColor = style.outlineColor * draw.tint;

    Vec2 at{s.align == HAlign::Left    ? r.x
            : s.align == HAlign::Right ? r.x + r.w
                                       : r.x + r.w * 0.5f,
            s.valign == VAlign::Top      ? r.y
            : s.valign == VAlign::Bottom ? r.y + r.h
                                         : r.y + r.h * 0.5f};
    if (shadow) {
        TextStyle sh = s;
        sh.color = shadowColor.WithAlpha(shadowColor.a * s.color.a);
        sh.outlineColor = shadowColor;
        ctx.DrawText(text, at + shadowOffset * scale, sh);
    }
    ctx.DrawText(text, at, s);
}

}  // namespace eng
