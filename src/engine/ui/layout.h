#pragma once
// Widget layout math: where a widget's rectangle lands on the screen, worked out from its parent's.
//
// Widget coordinates are reference pixels (a canvas is 720 × 1280 of them) with x to the right and y
// down, like the screen. A widget is placed inside its parent's rectangle by anchors (0..1 of the
// parent's rectangle, (0, 0) its top-left corner), a pivot (0..1 of its own rectangle), its position
// (the object's local position: from the anchors' reference point to the pivot) and a size added to the
// anchors' span. The object's local scale scales the widget and everything under it about the pivot.

#include "engine/base/math.h"

namespace eng {

// Component-wise product of two vectors.
constexpr Vec2 Mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

// How a widget sits in its parent's rectangle (the position and scale come from its object).
struct RectLayout {
    Vec2 anchorMin{0.5f, 0.5f};  // parent fraction of the rectangle's top-left anchor
    Vec2 anchorMax{0.5f,
                   0.5f};    // parent fraction of the bottom-right anchor (equal to anchorMin: fixed size)
    Vec2 pivot{0.5f, 0.5f};  // own fraction that the position places and the scale keeps still
    Vec2 size{100, 100};     // reference pixels added to the anchors' span (the whole size when fixed)

    // A fixed-size rectangle whose pivot sits `anchor` of the way across the parent (default: its centre).
    static RectLayout Fixed(Vec2 size, Vec2 anchor = {0.5f, 0.5f}, Vec2 pivot = {0.5f, 0.5f});
    // Fills the parent, `inset` reference pixels in from each side.
    static RectLayout Stretch(float inset = 0);
    // Spans the parent's width along its top edge, `height` tall, pivot at its top centre.
    static RectLayout TopStretch(float height);
};

// Where a widget is: screen = origin + scale · local, where local coordinates are reference pixels
// measured from the widget's pivot.
struct WidgetFrame {
    Vec2 origin{};     // screen pixel of the pivot
    Vec2 scale{1, 1};  // screen pixels per local reference pixel (canvas scale times every object scale)
    Rect local{};      // the widget's rectangle in its own coordinates

    Vec2 ToScreen(Vec2 local) const { return origin + Mul(scale, local); }
    // Screen point to local coordinates; a zero scale gives the pivot.
    Vec2 ToLocal(Vec2 screen) const;
    // The rectangle in screen pixels, with positive width and height even under a negative scale.
    Rect ScreenRect() const;
};

// How a canvas maps its reference resolution onto the game viewport.
enum class CanvasScaleMode {
    MatchHeight,  // scale = viewport height / reference height; the width follows the viewport's shape
    Fit,          // the whole reference rectangle fits; the other side gets the extra room
};

// The frame of a canvas whose reference resolution is `reference`, drawn into `viewport` (screen pixels).
// Its rectangle starts at the viewport's top-left corner and covers all of it.
WidgetFrame CanvasFrame(const Rect& viewport, Vec2 reference, CanvasScaleMode mode);

// The frame of a child laid out by `layout` in `parent`, at local position `position` with local scale
// `scale`.
WidgetFrame ChildFrame(const WidgetFrame& parent, const RectLayout& layout, Vec2 position, Vec2 scale);

// The overlap of two screen rectangles (empty, with zero size, when they do not meet).
Rect Intersect(const Rect& a, const Rect& b);

}  // namespace eng
