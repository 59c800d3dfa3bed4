/*
 * Turns draw requests into backend calls, using the top of a clip stack and the top of an opacity
 * stack. DrawWorldSprite and DrawWorldText convert to pixels and call DrawSprite and DrawText,
 * which fetch a texture from a cache and end in DrawTexture. Opacity is multiplied into the alpha
 * of each draw here, while the clip is state held by the backend, so a change to the clip stack
 * has to be followed by ApplyClip. The bottom entry of both stacks is never popped.
 */
#include "engine/render/render_context.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/render/art_cache.h"
#include "engine/render/text_cache.h"

namespace eng {

RenderContext::RenderContext(RenderBackend& backend, ArtCache& art, TextCache& text, const View& view,
                             bool hasCamera)
    : backend_(backend), art_(art), text_(text), view_(view), hasCamera_(hasCamera) {
    art_.BeginPass();
    screen_ = {static_cast<float>(backend.Width()), static_cast<float>(backend.Height())};
    // These bottom entries keep back() valid everywhere; the pops refuse to remove them.
    clip_.push_back({0, 0, backend.Width(), backend.Height()});
    opacity_.push_back(1.0f);
}

// May keep a sprite that is just out of sight but drops none that overlaps the clip. Merely
// touching an edge counts as outside, and an empty clip culls everything.
bool RenderContext::Culled(const Rect& dst, float angle) const {
    Rect r = dst;
    if (r.w < 0) r = {r.x + r.w, r.y, -r.w, r.h};
    if (r.h < 0) r = {r.x, r.y + r.h, r.w, -r.h};
    if (angle != 0) {
        // A rotated rectangle stays within the circle through its corners.
        float radius = 0.5f * std::sqrt(r.w * r.w + r.h * r.h);
        // A 30 by 40 rectangle has radius 25 and is tested as a 50 by 50 square around the same
        // centre, whatever the angle.
        r = {r.x + r.w * 0.5f - radius, r.y + r.h * 0.5f - radius, 2 * radius, 2 * radius};
    }
    const IntRect& c = clip_.back();
    return r.x >= c.x + c.w || r.y >= c.y + c.h || r.x + r.w <= c.x || r.y + r.h <= c.y || c.w <= 0 ||
           c.h <= 0;
}

void RenderContext::DrawSprite(std::string_view name, const Rect& dst, const SpriteOptions& options) {
    // Tested before the cache is asked, so art out of view is not requested. DrawTexture tests
    // again because it is also called directly.
    if (Culled(dst, options.angle)) return;
    // The longer side counts, without its sign: 30 by -80 asks for art at 80 pixels.
    float pixels = std::max(std::fabs(dst.w), std::fabs(dst.h));
    const TexturePtr& t = art_.Get(name, pixels);
    if (t) DrawTexture(*t, dst, options);
}

void RenderContext::DrawTexture(const Texture& texture, const Rect& dst, const SpriteOptions& options) {
    float alpha = options.tint.a * opacity_.back();
    if (alpha <= 0.0f || Culled(dst, options.angle)) return;
    SpriteDraw d;
    d.dst = dst;
    d.flipX = options.flipX;
    d.flipY = options.flipY;
    // Negative sizes mirror the sprite (a negative scale on the object).
    if (d.dst.w < 0) {
        // x 100 with width -40 becomes x 60 with width 40. The flip is toggled, not set, so a
        // negative width and a requested flipX cancel out.
        d.dst = {d.dst.x + d.dst.w, d.dst.y, -d.dst.w, d.dst.h};
        d.flipX = !d.flipX;
    }
    if (d.dst.h < 0) {
        d.dst = {d.dst.x, d.dst.y + d.dst.h, d.dst.w, -d.dst.h};
        d.flipY = !d.flipY;
    }
    d.uv = options.uv;
    d.angle = options.angle;
    d.tint = options.tint.WithAlpha(alpha);
    backend_.DrawSprite(texture, d);
}

void RenderContext::FillRect(const Rect& dst, Color color) {
    float alpha = color.a * opacity_.back();
    if (alpha <= 0.0f || Culled(dst, 0)) return;
    backend_.FillRect(dst, color.WithAlpha(alpha));
}

void RenderContext::DrawTriangles(std::string_view name, float artPixels, std::span<const Vertex> vertices,
                                  std::span<const int> indices) {
    if (vertices.empty()) return;
    // One bad index rejects the whole call before the backend could read past the vertices.
    for (int i : indices) {
        if (i < 0 || static_cast<size_t>(i) >= vertices.size()) {
            Log::Error("DrawTriangles: index {} is outside the {} vertices given; nothing drawn.", i,
                       vertices.size());
            return;
        }
    }
    const Texture* texture = nullptr;
    if (!name.empty()) texture = art_.Get(name, artPixels).get();
    float opacity = opacity_.back();
    const Vertex* v = vertices.data();
    // The caller's vertices are read-only, so fading works on a copy; at full opacity they are
    // passed on directly.
    if (opacity < 1.0f) {
        scratch_.assign(vertices.begin(), vertices.end());
        for (Vertex& s : scratch_) s.color.a *= opacity;
        v = scratch_.data();
    }
    backend_.DrawGeometry(texture, v, static_cast<int>(vertices.size()),
                          indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

void RenderContext::DrawText(std::string_view text, Vec2 anchor, const TextStyle& style) {
    if (text.empty() || style.color.a * opacity_.back() <= 0.0f) return;
    TexturePtr t = text_.Get(text, style);
    Vec2 size =
        t ? Vec2{static_cast<float>(t->Width()), static_cast<float>(t->Height())} : MeasureText(text, style);
    // Centred text 41 pixels wide at anchor 100 starts at 79.5, which is rounded to 80 below.
    float x = style.align == HAlign::Left    ? anchor.x
              : style.align == HAlign::Right ? anchor.x - size.x
                                             : anchor.x - size.x * 0.5f;
    float y = style.valign == VAlign::Top      ? anchor.y
              : style.valign == VAlign::Bottom ? anchor.y - size.y
                                               : anchor.y - size.y * 0.5f;
    // Whole pixels keep glyphs crisp: text textures are drawn at their own size.
    Rect dst{std::round(x), std::round(y), size.x, size.y};
    if (!t) return;
    SpriteOptions o;
    // Only the style's own alpha goes in here; DrawTexture multiplies in the opacity, which would
    // otherwise count twice.
    o.tint = Color::White().WithAlpha(style.color.a);
    DrawTexture(*t, dst, o);
}

Vec2 RenderContext::MeasureText(std::string_view text, const TextStyle& style) {
    return text_.Measure(text, style);
}

// With only the bottom entry left, clipping is switched off instead of set to the full target.
void RenderContext::ApplyClip() {
    if (clip_.size() == 1) {
        backend_.SetClip(nullptr);
        return;
    }
    backend_.SetClip(&clip_.back());
}

void RenderContext::PushClip(const Rect& rect) {
    const IntRect& c = clip_.back();
    // Edges round outwards so partly covered pixels stay: 10.4 to 20.2 becomes 10 to 21, 11 pixels
    // wide.
    int x0 = std::max(c.x, static_cast<int>(std::floor(rect.x)));
    int y0 = std::max(c.y, static_cast<int>(std::floor(rect.y)));
    int x1 = std::min(c.x + c.w, static_cast<int>(std::ceil(rect.x + rect.w)));
    int y1 = std::min(c.y + c.h, static_cast<int>(std::ceil(rect.y + rect.h)));
    // Rectangles that do not meet give size 0, not a negative one, and Culled then rejects what is
    // drawn inside. The push may move the storage, so `c` must not be used after it.
    clip_.push_back({x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
    ApplyClip();
}

void RenderContext::PopClip() {
    if (clip_.size() <= 1) {
        Log::Error("PopClip without a matching PushClip; ignored.");
        return;
    }
    clip_.pop_back();
    ApplyClip();
}

void RenderContext::PushOpacity(float alpha) {
    // Entries hold the running product: 0.5 inside 0.5 stores 0.25, and a pop brings back the
    // earlier value exactly.
    opacity_.push_back(opacity_.back() * Clamp01(alpha));
}

void RenderContext::PopOpacity() {
    if (opacity_.size() <= 1) {
        Log::Error("PopOpacity without a matching PushOpacity; ignored.");
        return;
    }
    opacity_.pop_back();
}

void RenderContext::RestoreTo(StackMark mark) {
    if (clip_.size() == mark.clip && opacity_.size() == mark.opacity) return;
    // The sizes are unsigned; std::min makes a stack at or below its mark count as 0 instead of
    // wrapping round.
    Log::Error("A drawable left {} clip and {} opacity pushes open; pop what you push in the same Draw.",
               clip_.size() - std::min(clip_.size(), mark.clip),
               opacity_.size() - std::min(opacity_.size(), mark.opacity));
    if (clip_.size() > mark.clip) {
        clip_.resize(mark.clip);
        ApplyClip();
    }
    if (opacity_.size() > mark.opacity) opacity_.resize(mark.opacity);
}

void RenderContext::DrawWorldSprite(std::string_view name, Vec2 center, Vec2 size, float rotation,
                                    const SpriteOptions& options) {
    float ppu = view_.PixelsPerUnit();
    Vec2 c = view_.WorldToScreen(center);
    Vec2 px = size * ppu;
    SpriteOptions o = options;
    // Rotation is counter-clockwise and the sprite angle clockwise, hence the minus: angle 10 with
    // rotation 30 gives -20.
    o.angle = options.angle - rotation;
    DrawSprite(name, {c.x - px.x * 0.5f, c.y - px.y * 0.5f, px.x, px.y}, o);
}

void RenderContext::DrawWorldText(std::string_view text, Vec2 anchor, const TextStyle& style) {
    float ppu = view_.PixelsPerUnit();
    TextStyle s = style;
    s.size = style.size * ppu;
    s.outlineWidth = style.outlineWidth * ppu;
    // Text under one pixel is dropped before a texture is requested: size 0.01 at 50 pixels per
    // unit is 0.5.
    if (s.size < 1.0f) return;
    DrawText(text, view_.WorldToScreen(anchor), s);
}

}  // namespace eng
