#pragma once
// The render backend: the few drawing primitives the renderer needs, in screen pixels (origin at the
// top-left corner, y down). Three implementations: WindowBackend (an SDL window with vsync),
// SoftwareBackend (an off-screen surface for screenshots and pixel tests) and NullBackend (draws nothing,
// for tests and the headless tool).

#include <cstdint>

#include "engine/base/math.h"
#include "engine/render/texture.h"

struct SDL_Surface;

namespace eng {

// An integer rectangle in pixels (top-left corner, y down).
struct IntRect {
    int x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const IntRect&) const = default;
    constexpr bool Empty() const { return w <= 0 || h <= 0; }
    constexpr int64_t Area() const { return Empty() ? 0 : static_cast<int64_t>(w) * h; }
    // True when every pixel of `o` is in this rectangle (an empty `o` is in any).
    constexpr bool Contains(const IntRect& o) const {
        return o.Empty() || (o.x >= x && o.y >= y && o.x + o.w <= x + w && o.y + o.h <= y + h);
    }
};

// The pixels in both (empty when they do not overlap).
constexpr IntRect Intersect(const IntRect& a, const IntRect& b) {
    int x0 = a.x > b.x ? a.x : b.x, y0 = a.y > b.y ? a.y : b.y;
    int x1 = a.x + a.w < b.x + b.w ? a.x + a.w : b.x + b.w;
    int y1 = a.y + a.h < b.y + b.h ? a.y + a.h : b.y + b.h;
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

// The smallest rectangle holding both (an empty one adds nothing).
constexpr IntRect Union(const IntRect& a, const IntRect& b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    int x0 = a.x < b.x ? a.x : b.x, y0 = a.y < b.y ? a.y : b.y;
    int x1 = a.x + a.w > b.x + b.w ? a.x + a.w : b.x + b.w;
    int y1 = a.y + a.h > b.y + b.h ? a.y + a.h : b.y + b.h;
    return {x0, y0, x1 - x0, y1 - y0};
}

// One corner of a triangle: position in pixels, colour (multiplied into the texture) and texture
// coordinates in 0..1.
struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

// One textured rectangle.
struct SpriteDraw {
    Rect dst;             // pixels, top-left corner
    Rect uv{0, 0, 1, 1};  // part of the texture drawn, in 0..1 of its size (x, y from the top-left)
    float angle = 0;      // degrees clockwise on screen, about the centre of dst
    bool flipX = false;
    bool flipY = false;
    Color tint;  // multiplied into the texture, alpha included
};

// Counts of what the backend was asked to draw in the current frame (reset by BeginFrame).
struct BackendStats {
    int sprites = 0;
    int rects = 0;
    int triangles = 0;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // Size in pixels of what is drawn into (the window's drawable size or the surface); may change
    // between frames when a window is resized.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // False when nothing reaches any pixel: callers skip rasterising art and rendering text.
    virtual bool DrawsPixels() const = 0;
    // Uploads `surface` (any pixel format; not kept, not freed). nullptr, with an error in the log, when
    // the upload fails. Textures are alpha-blended and linearly filtered.
    virtual TexturePtr CreateTexture(SDL_Surface* surface) = 0;

    // Starts a frame: clears everything to `clear` and removes the clip rectangle.
    virtual void BeginFrame(Color clear) = 0;
    // Restricts drawing to `clip` (nullptr: the whole target).
    virtual void SetClip(const IntRect* clip) = 0;
    // A flat, alpha-blended rectangle.
    virtual void FillRect(const Rect& dst, Color color) = 0;
    // A textured rectangle; a texture of another backend (or size-only) draws nothing.
    virtual void DrawSprite(const Texture& texture, const SpriteDraw& draw) = 0;
    // Indexed triangles, textured when `texture` is not nullptr, flat-coloured otherwise.
    virtual void DrawGeometry(const Texture* texture, const Vertex* vertices, int vertexCount,
                              const int* indices, int indexCount) = 0;
    // Ends the frame: a window shows it; an off-screen surface holds it until the next BeginFrame.
    virtual void EndFrame() = 0;

    // Redrawing part of a frame. A target that keeps the last frame's pixels until the next one is drawn
    // (a surface in memory, a window drawn in software) can redraw only the parts of the screen that
    // changed: ClearArea for each part, then the draws that touch it clipped to it, then EndFrameAreas.
    virtual bool KeepsPixels() const { return false; }
    // Whether the pixels `draw` gives inside any clip rectangle are those it gives with no clip at all (a
    // draw that is not must be redrawn whole wherever it is redrawn).
    virtual bool ClipExact(const Texture& texture, const SpriteDraw& draw) const {
        (void)texture;
        (void)draw;
        return true;
    }
    // Sets every pixel of `area` to the opaque colour `clear`, exactly as BeginFrame clears the whole
    // target; the clip is `area` afterwards.
    virtual void ClearArea(const IntRect& area, Color clear) {
        SetClip(&area);
        FillRect({static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.w),
                  static_cast<float>(area.h)},
                 clear.WithAlpha(1.0f));
    }
    // Ends a frame that redrew only `areas`: a window shows just those parts again.
    virtual void EndFrameAreas(const IntRect* areas, int count) {
        (void)areas;
        (void)count;
        EndFrame();
    }

    const BackendStats& Stats() const { return stats_; }

protected:
    BackendStats stats_;
};

}  // namespace eng
