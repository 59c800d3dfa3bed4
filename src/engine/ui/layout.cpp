/*
 * Works out widget rectangles from the top down: CanvasFrame makes the root frame from the
 * viewport, and ChildFrame derives each further frame from its parent's. Every step keeps the
 * rectangle in local reference pixels, and ScreenRect converts it to screen pixels only when
 * asked.
 */
#include "engine/ui/layout.h"

namespace eng {

RectLayout RectLayout::Fixed(Vec2 size, Vec2 anchor, Vec2 pivot) {
    RectLayout l;
    // Equal anchors span nothing, so ChildFrame takes the whole size from `size`.
    l.anchorMin = l.anchorMax = anchor;
    l.pivot = pivot;
    l.size = size;
    return l;
}

RectLayout RectLayout::Stretch(float inset) {
    RectLayout l;
    l.anchorMin = {0, 0};
    l.anchorMax = {1, 1};
    // The inset is taken off both sides: 10 in a parent 300 wide leaves 280, centred by the
    // default pivot.
    l.size = {-2 * inset, -2 * inset};
    return l;
}

RectLayout RectLayout::TopStretch(float height) {
    RectLayout l;
    l.anchorMin = {0, 0};
    l.anchorMax = {1, 0};
    l.pivot = {0.5f, 0};
    l.size = {0, height};
    return l;
}

Vec2 WidgetFrame::ToLocal(Vec2 screen) const {
    Vec2 d = screen - origin;
    return {scale.x != 0 ? d.x / scale.x : 0.0f, scale.y != 0 ? d.y / scale.y : 0.0f};
}

Rect WidgetFrame::ScreenRect() const {
    Vec2 a = ToScreen({local.x, local.y});
    Vec2 b = ToScreen({local.x + local.w, local.y + local.h});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

WidgetFrame CanvasFrame(const Rect& viewport, Vec2 reference, CanvasScaleMode mode) {
    WidgetFrame f;
    f.origin = {viewport.x, viewport.y};
    // The scale stays 0 for an empty viewport or reference, which gives an empty rectangle below
    // instead of a division by zero.
    float s = 0;
    if (reference.x > 0 && reference.y > 0 && viewport.w > 0 && viewport.h > 0) {
        s = viewport.h / reference.y;
        // For a 720 × 1920 viewport and a 720 × 1280 reference, the height gives 1.5 and the width
        // 1. Fit takes 1 and a local rectangle of 720 × 1920; MatchHeight keeps 1.5 and gets 480 ×
        // 1280.
        if (mode == CanvasScaleMode::Fit) s = std::min(s, viewport.w / reference.x);
    }
    f.scale = {s, s};
    f.local = s > 0 ? Rect{0, 0, viewport.w / s, viewport.h / s} : Rect{};
    return f;
}

WidgetFrame ChildFrame(const WidgetFrame& parent, const RectLayout& layout, Vec2 position, Vec2 scale) {
    const Rect& p = parent.local;
    Vec2 lo{p.x + layout.anchorMin.x * p.w, p.y + layout.anchorMin.y * p.h};
    Vec2 hi{p.x + layout.anchorMax.x * p.w, p.y + layout.anchorMax.y * p.h};
    Vec2 size = (hi - lo) + layout.size;
    // The position is measured from the point between the anchors that the pivot picks.
    Vec2 pivotAt = lo + Mul(hi - lo, layout.pivot) + position;
    WidgetFrame f;
    // The parent's scale places the pivot; the child's own scale is left out, so scaling a widget
    // does not move its pivot.
    f.origin = parent.ToScreen(pivotAt);
    f.scale = Mul(parent.scale, scale);
    // The pivot is local (0, 0). Stretch(10) in a parent 720 wide gives size 700 and pivot 360, so
    // the left edge is 360 - 350 = 10.
    f.local = {-layout.pivot.x * size.x, -layout.pivot.y * size.y, size.x, size.y};
    return f;
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that merely touch count as empty too.
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace eng
