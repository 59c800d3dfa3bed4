#pragma once
// ScrollView: a vertical list viewport. Its `content` child (anchored at the view's top, e.g.
// RectLayout::TopStretch(height)) is taller than the view and is dragged up and down; after release it
// glides on and slows down, and past either end it is pulled back elastically. The view clips what is
// under it. A scrollbar on the right edge fades in while the content moves and out a second after it
// stops (or stays visible, or never shows). The scroll view owns its content's local y.
//
// A drag that starts on a button inside the view and moves more than a few pixels becomes a scroll and
// does not click the button (see UiSystem).

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/layout.h"

namespace eng {

class RenderContext;

enum class ScrollbarMode {
    AutoHide,  // shown while moving, faded out `hideDelay` seconds after the content stops
    Visible,   // always shown
    Hidden,    // never shown
};

class ScrollView : public Component {
public:
    UiRole WidgetRole() const override { return UiRole::ScrollView; }
    Ref<Object> content;   // the moving child; nothing scrolls without it
    bool vertical = true;  // false: drags are still taken (no clicks) but the content stays put
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second of gliding
    float elasticity = 0.1f;          // seconds to spring back from past an end
    bool clipContent = true;

    ScrollbarMode scrollbar = ScrollbarMode::AutoHide;
    std::string scrollbarArt = "ui_pill";  // a vertical capsule; empty draws flat rectangles
    Color scrollbarColor{1, 1, 1, 0.75f};
    Color trackColor{0, 0, 0, 0.18f};
    float scrollbarWidth = 10;  // reference pixels
    float scrollbarMargin = 8;  // from the view's right, top and bottom edges
    float hideDelay = 1.0f;     // seconds of stillness before an auto-hiding bar fades
    float fadeTime = 0.3f;

    // ---- the position (reference pixels; 0 shows the top of the content) ----
    float Offset() const { return offset_; }
    // Jumps to `offset` (clamped to the resting range once the view has been laid out) and stops any
    // motion.
    void SetOffset(float offset);
    // The largest resting offset, as of the last layout.
    float MaxOffset() const;
    float Velocity() const { return velocity_; }
    bool Dragging() const { return dragging_; }
    // Stops gliding and springing where the content is.
    void StopMovement() { velocity_ = 0; }
    // True while the content is dragged, gliding, or pulled back from past an end.
    bool Moving() const;
    // Current scrollbar opacity, 0..1.
    float ScrollbarAlpha() const;
    float ViewHeight() const { return viewHeight_; }
    float ContentHeight() const { return contentHeight_; }
    // Screen pixels per reference pixel of the view, as of the last layout.
    float ScreenScale() const { return view_.scale.y < 0 ? -view_.scale.y : view_.scale.y; }

    // ---- used by the UiSystem (screen pixels) ----
    void BeginDrag(Vec2 screen);
    void Drag(Vec2 screen);
    void EndDrag();

    // ---- used by the canvas ----
    // The view's frame and the content's height as just laid out.
    void Measure(const WidgetFrame& view, float contentHeight);
    // Draws the scrollbar over the view (after the content).
    void DrawScrollbar(RenderContext& ctx, Color tint);

    void Update() override;
    void OnDisable() override;

private:
    void ApplyOffset();

    float offset_ = 0, velocity_ = 0, lastOffset_ = 0;
    bool dragging_ = false;
    float dragStartOffset_ = 0, dragStartY_ = 0;
    float viewHeight_ = 0, contentHeight_ = 0;
    bool measured_ = false;
    WidgetFrame view_;
    float barAlpha_ = 0, stillFor_ = 0;
};

}  // namespace eng
