#pragma once
// The widgets of one canvas laid out for this moment, flattened in draw order (a parent before its
// children, siblings in order). Drawing and hit testing both walk this list. Internal to the UI module.

#include <vector>

#include "engine/ui/layout.h"

namespace eng {

class Object;
class Canvas;
class Button;
class ScrollView;

struct WidgetNode {
    Object* object = nullptr;
    int parent = -1;  // index of the parent node; -1 for the canvas itself
    int end = 0;      // one past the last node of this subtree
    WidgetFrame frame;
    bool clipped = false;  // a scroll view above clips this widget to `clip` (screen pixels)
    Rect clip{};
    float opacity = 1;          // group opacity, every CanvasGroup above multiplied in
    Color tint;                 // colour multiplier of the button looks above (and its own)
    bool disabledLook = false;  // at or under a button that cannot be clicked now
    bool interactable = true;   // every CanvasGroup at and above is interactable
    bool blocksRaycasts = true;
    bool raycastTarget = false;    // has an enabled raycast-target graphic, button or scroll view
    Button* button = nullptr;      // enabled button on this object
    ScrollView* scroll = nullptr;  // enabled scroll view on this object
};

// Lays out the canvas's widgets for `viewport` (screen pixels) into `out` (cleared first). Updates each
// RectTransform's last frame and each scroll view's measurements. The canvas object is node 0.
void LayOutWidgets(Canvas& canvas, const Rect& viewport, std::vector<WidgetNode>& out);

// True when `node` can be hit at `screen`: a raycast target that blocks raycasts, containing the point
// within its clip.
bool NodeHit(const WidgetNode& node, Vec2 screen);

}  // namespace eng
