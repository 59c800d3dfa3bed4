#pragma once
// The drawing interface handed to every Drawable while the Renderer draws a frame.
//
// Screen-space calls take pixels with the origin at the top-left corner of the window and y down; they
// are what widgets use (a canvas maps its reference resolution onto Viewport()). World-space helpers take
// metres with y up and go through the camera's view. Everything drawn is clipped by the current clip
// rectangle and multiplied by the current opacity; both are stacks (Push/Pop in pairs within one Draw).
//
// A RenderContext lives for one Renderer::Render call; never keep it.

#include <span>
#include <string_view>
#include <vector>

#include "engine/render/backend.h"
#include "engine/render/text_style.h"
#include "engine/render/view.h"

namespace eng {

class ArtCache;
class TextCache;

// How a sprite is drawn on top of its rectangle.
struct SpriteOptions {
    Color tint;       // multiplied into the art, alpha included
    float angle = 0;  // screen degrees clockwise about the rectangle's centre
    bool flipX = false;
    bool flipY = false;
    Rect uv{0, 0, 1, 1};  // part of the art drawn (0..1, from the top-left): e.g. a horizontal fill
};

class RenderContext {
public:
    // Made by the Renderer for one frame; `hasCamera` tells whether `view` comes from a camera.
    RenderContext(RenderBackend& backend, ArtCache& art, TextCache& text, const View& view, bool hasCamera);

    // ---- where things are ----
    // The main camera's view (a default view when there is no camera; see HasCamera).
    const View& view() const { return view_; }
    bool HasCamera() const { return hasCamera_; }
    // The whole drawing target, pixels.
    Vec2 ScreenSize() const { return screen_; }
    // The letterboxed 9:16 game area, pixels (what the camera shows and a UI canvas should fill).
    Rect Viewport() const { return view_.viewport; }
    ArtCache& art() { return art_; }
    TextCache& text() { return text_; }

    // ---- screen space (pixels, top-left origin, y down) ----
    // Art `name` stretched over `dst`, rasterised at the size drawn.
    void DrawSprite(std::string_view name, const Rect& dst, const SpriteOptions& options = {});
    // A texture stretched over `dst`.
    void DrawTexture(const Texture& texture, const Rect& dst, const SpriteOptions& options = {});
    // A flat rectangle.
    void FillRect(const Rect& dst, Color color);
    // Indexed triangles in pixels: textured with art `name` rasterised for `artPixels` (the size the
    // art appears at), or flat-coloured when `name` is empty. Vertex alpha is multiplied by the opacity.
    void DrawTriangles(std::string_view name, float artPixels, std::span<const Vertex> vertices,
                       std::span<const int> indices);
    // Text whose box is placed at `anchor` by the style's alignment (size and outline in pixels).
    void DrawText(std::string_view text, Vec2 anchor, const TextStyle& style);
    // Size in pixels `text` takes in `style`.
    Vec2 MeasureText(std::string_view text, const TextStyle& style);
    // Narrows the clip rectangle to `rect` (intersected with the current one) until PopClip.
    void PushClip(const Rect& rect);
    void PopClip();
    // Multiplies the opacity by `alpha` (0..1) until PopOpacity: a group fading as one.
    void PushOpacity(float alpha);
    void PopOpacity();
    float Opacity() const { return opacity_.back(); }
    // Current clip rectangle in pixels (the whole target when none was pushed).
    IntRect Clip() const { return clip_.back(); }

    // The depth of the clip and opacity stacks; the Renderer restores it after each Draw (an unbalanced
    // Push logs an error instead of leaking into the next drawable).
    struct StackMark {
        size_t clip = 1, opacity = 1;
    };
    StackMark Mark() const { return {clip_.size(), opacity_.size()}; }
    void RestoreTo(StackMark mark);

    // ---- world space (metres, y up, through the view) ----
    // Art centred at `center`, `size` world units large, rotated `rotation` degrees counter-clockwise.
    void DrawWorldSprite(std::string_view name, Vec2 center, Vec2 size, float rotation,
                         const SpriteOptions& options = {});
    // Text at a world point; the style's size and outline are in world units.
    void DrawWorldText(std::string_view text, Vec2 anchor, const TextStyle& style);

private:
    bool Culled(const Rect& dst, float angle) const;
    void ApplyClip();

    RenderBackend& backend_;
    ArtCache& art_;
    TextCache& text_;
    View view_;
    bool hasCamera_;
    Vec2 screen_;
    std::vector<IntRect> clip_;
    std::vector<float> opacity_;
    std::vector<Vertex> scratch_;
};

}  // namespace eng
