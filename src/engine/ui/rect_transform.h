#pragma once
// RectTransform: the layout of a widget object inside its parent's rectangle (see layout.h). The
// widget's position is its object's local position and its scale the object's local scale, both in
// reference pixels, so the engine's tweens move and scale widgets like any object. An object under a
// canvas without a RectTransform fills its parent.

#include "engine/core/component.h"
#include "engine/ui/layout.h"

namespace eng {

class RectTransform : public Component {
public:
    UiRole WidgetRole() const override { return UiRole::RectTransform; }
    RectTransform() = default;
    explicit RectTransform(const RectLayout& l) : layout(l) {}

    RectLayout layout;

    // The frame this widget had when its canvas last laid it out (drawing or hit testing); a default
    // frame before that.
    const WidgetFrame& LastFrame() const { return lastFrame_; }
    // LastFrame() as a screen rectangle.
    Rect ScreenRect() const { return lastFrame_.ScreenRect(); }
    // Used by the canvas when it lays the widget out.
    void SetLastFrame(const WidgetFrame& f) { lastFrame_ = f; }

private:
    WidgetFrame lastFrame_;
};

}  // namespace eng
