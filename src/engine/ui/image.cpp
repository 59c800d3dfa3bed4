/*
 * Turns a widget's frame, colour and fill settings into draw calls. DrawWidget picks a flat
 * rectangle or art, and both paths take their geometry from the functions in image_fill.h, so bars
 * and pies behave the same with or without art. For art, a radial fill comes first, then plain
 * stretching, then nine-slicing.
 */
#include "engine/ui/image.h"

#include <cmath>

#include "engine/render/art_cache.h"
#include "engine/render/render_context.h"

namespace eng {

void Image::DrawWidget(RenderContext& ctx, const WidgetDraw& draw) {
    Rect r = draw.frame.ScreenRect();
    if (r.w <= 0 || r.h <= 0) return;
    Color c = color * draw.tint;
    if (art.empty()) {
        DrawFlat(ctx, r, c);
        return;
    }
    // Without disabled art the normal art stays, and the tint alone shows the disabled state.
    const std::string& name = draw.disabled && !disabledArt.empty() ? disabledArt : art;
    if (draw.disabled && !disabledArt.empty()) c = color;  // the grey art is the look; no extra tint
    // The absolute value keeps a mirrored widget's borders: a negative border would be clamped to
    // zero in SlicePieces and the corners would vanish.
    DrawArt(ctx, name, r, c, std::fabs(draw.frame.scale.y));
}

void Image::DrawFlat(RenderContext& ctx, const Rect& r, Color c) {
    if (fillMethod == FillMethod::Radial) {
        std::vector<Vertex> v;
        std::vector<int> idx;
        RadialFill(r, {0, 0, 1, 1}, fillAmount, fillOrigin, fillClockwise, c, v, idx);
        if (!idx.empty()) ctx.DrawTriangles("", 0, v, idx);
        return;
    }
    Rect d = LinearFill(r, fillMethod, fillOrigin, fillAmount).dst;
    if (d.w > 0 && d.h > 0) ctx.FillRect(d, c);
}

void Image::DrawArt(RenderContext& ctx, const std::string& name, Rect r, Color c, float scale) {
    float pixels = std::max(r.w, r.h);
    TexturePtr tex = ctx.art().Get(name, pixels);
    if (!tex) return;
    float aspect =
        tex->Height() > 0 ? static_cast<float>(tex->Width()) / static_cast<float>(tex->Height()) : 1.0f;
    // Full width is tried first, then full height if that is too tall. Square art in a 200 × 100
    // rectangle first gets height 200, so it becomes 100 × 100, moved right by 50.
    if (preserveAspect && aspect > 0) {
        float w = r.w, h = r.w / aspect;
        if (h > r.h) {
            h = r.h;
            w = r.h * aspect;
        }
        r = {r.x + (r.w - w) * 0.5f, r.y + (r.h - h) * 0.5f, w, h};
    }
    SpriteOptions o;
    o.tint = c;
    bool sliced = sliceArt > 0 && sliceSize > 0 && !preserveAspect;

    if (fillMethod == FillMethod::Radial) {
        std::vector<Vertex> v;
        std::vector<int> idx;
        RadialFill(r, {0, 0, 1, 1}, fillAmount, fillOrigin, fillClockwise, c, v, idx);
        if (!idx.empty()) ctx.DrawTriangles(name, pixels, v, idx);
        return;
    }
    if (!sliced) {
        ArtPiece p = LinearFill(r, fillMethod, fillOrigin, fillAmount);
        if (p.dst.w <= 0 || p.dst.h <= 0) return;
        o.uv = p.uv;
        ctx.DrawTexture(*tex, p.dst, o);
        return;
    }

    Rect d = LinearFillRect(r, fillMethod, fillOrigin, fillAmount);
    if (d.w <= 0 || d.h <= 0) return;
    float border = sliceSize * scale;
    // Rasterise so that the art's border has about the pixels it is drawn with: crisp corners.
    float artHeight = border / sliceArt;
    // The longer side is requested, as in the first lookup. With sliceSize 24, scale 2, sliceArt
    // 0.25 and aspect 2, the border is 48, the art height 192 and the request 384.
    float wanted = std::max(artHeight, artHeight * aspect);
    if (std::fabs(wanted - pixels) > 1.0f) {
        TexturePtr sharp = ctx.art().Get(name, wanted);
        // If the second lookup gives nothing, the first texture is still drawn.
        if (sharp) tex = sharp;
    }
    // sliceArt is a fraction of the height, so dividing by the aspect gives the same border as a
    // fraction of the width. The cap of one half stops opposite borders from overlapping in the
    // art.
    Vec2 borderUv{std::min(0.5f, sliceArt / aspect), std::min(0.5f, sliceArt)};
    for (const ArtPiece& p : SlicePieces(d, {border, border}, borderUv)) {
        o.uv = p.uv;
        ctx.DrawTexture(*tex, p.dst, o);
    }
}

}  // namespace eng
