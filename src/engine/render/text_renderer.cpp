/*
 * Draws an object's text from a scaled copy of its style, so the scale never compounds from frame
 * to frame.
 */
#include "engine/render/text_renderer.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/render/render_context.h"

namespace eng {

void TextRenderer::Draw(RenderContext& ctx) {
    if (text.empty()) return;
    const Object& o = object();
    // A mirrored object has a negative scale; the size must stay positive.
    float scale = std::fabs(o.LossyScale().y);
    TextStyle s = style;
    s.size *= scale;
    s.outlineWidth *= scale;
    ctx.DrawWorldText(text, o.Position(), s);
}

}  // namespace eng
