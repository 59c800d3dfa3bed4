#pragma once
// Graphic: the base of widgets that draw (Image, Text). The canvas calls DrawWidget in hierarchy order
// with the widget's screen frame, the colour multiplier of the buttons above it and the group opacity
// already pushed on the context.

#include "engine/core/component.h"
#include "engine/ui/layout.h"

namespace eng {

class RenderContext;

// What a graphic is told when it is drawn.
struct WidgetDraw {
    WidgetFrame frame;      // where the widget is (its screen rectangle: frame.ScreenRect())
    Color tint;             // multiplied into the widget's colours (a pressed or disabled button's look)
    bool disabled = false;  // under a button that is not interactable
};

class Graphic : public Component {
public:
    // Final: the canvas tells graphics by this role instead of a cast each frame.
    UiRole WidgetRole() const final { return UiRole::Graphic; }
    // Whether the pointer sees this widget (hit testing, PointerOverWidget).
    bool raycastTarget = true;

    // Draws the widget. Called only by its canvas while it draws.
    virtual void DrawWidget(RenderContext& ctx, const WidgetDraw& draw) = 0;
};

}  // namespace eng
