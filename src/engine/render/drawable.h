#pragma once
// Drawable: the base of every component the Renderer draws.
//
// Each frame the Renderer finds every Drawable that is enabled, visible and on an active object, sorts
// them — world-space ones first, then screen-space overlays; within each, by sortingOrder (lower is
// drawn first, so higher ends up on top), then by creation order (object creation, then the order of
// components on the object) — and calls Draw on each with the frame's RenderContext.
//
// To draw something new (a UI canvas, a debug overlay), derive from Drawable, set `space`, and draw in
// Draw through the context's screen-space or world-space calls. Draw must not create or destroy objects.

#include "engine/base/math.h"
#include "engine/core/component.h"

namespace eng {

class RenderContext;

enum class DrawSpace {
    World,   // through the main camera: drawn first, clipped to the game viewport
    Screen,  // screen pixels: overlays drawn after the world (UI canvases)
};

class Drawable : public Component {
public:
    int sortingOrder = 0;  // draw order within the space; higher draws on top
    bool visible = true;   // false skips drawing (the component keeps updating)
    DrawSpace space = DrawSpace::World;

    // Draws this component for the current frame. Called only by the Renderer, in sorted order.
    virtual void Draw(RenderContext& ctx) = 0;

    Drawable* AsDrawable() final { return this; }
};

}  // namespace eng
