/*
 * Projects the world points to the screen, builds the line there in pixels and hands the triangles
 * to the context.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/render/line_geometry.h"
#include "engine/render/render_context.h"

namespace eng {

void LineRenderer::Draw(RenderContext& ctx) {
    if (points.size() < 2 || width <= 0 || color.a <= 0) return;
    const View& view = ctx.view();
    float ppu = view.PixelsPerUnit();
    screenPoints_.clear();
    for (Vec2 p : points) screenPoints_.push_back(view.WorldToScreen(p));
    float widthPx = width * ppu;
    // At 100 pixels per unit, width 0.2 and tileLength 0 give 20-pixel tiles; without art, 0 means
    // one quad per segment.
    float tilePx = art.empty() ? 0.0f : (tileLength > 0 ? tileLength : width) * ppu;
    vertices_.clear();
    indices_.clear();
    BuildLineGeometry(screenPoints_, widthPx, tilePx, textureOffset, color, vertices_, indices_);
    ctx.DrawTriangles(art, std::max(widthPx, tilePx), vertices_, indices_);
}

}  // namespace eng
