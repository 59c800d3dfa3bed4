#pragma once
// Canvas: the root of a widget tree, drawn in screen space after the world. Its reference resolution
// (720 × 1280 by default) is scaled onto the game viewport, and every widget object under it is drawn
// in hierarchy order: a parent before its children, siblings in their order, so later widgets cover
// earlier ones. Canvases are ordered among themselves by `sortingOrder` (higher on top), then by
// creation. A widget whose object is inactive is neither drawn nor hit, nor is anything under it.
//
// The canvas also drives the UiSystem: the first canvas updated in a frame runs the pointer handling
// (installing the UiSystem if the engine has none yet).

#include <vector>

#include "engine/render/drawable.h"
#include "engine/ui/layout.h"
#include "engine/ui/widget_tree.h"

namespace eng {

class Canvas : public Drawable {
public:
    UiRole WidgetRole() const override { return UiRole::Canvas; }
    Canvas() { space = DrawSpace::Screen; }

    Vec2 referenceResolution{720, 1280};
    CanvasScaleMode scaleMode = CanvasScaleMode::MatchHeight;

    // The canvas's own frame for a viewport (screen pixels).
    WidgetFrame RootFrame(const Rect& viewport) const {
        return CanvasFrame(viewport, referenceResolution, scaleMode);
    }
    // Lays the widgets out for `viewport` into `out` (see widget_tree.h).
    void LayOut(const Rect& viewport, std::vector<WidgetNode>& out) { LayOutWidgets(*this, viewport, out); }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void Draw(RenderContext& ctx) override;

private:
    void DrawNode(RenderContext& ctx, int index);
    std::vector<WidgetNode> nodes_;
};

// Makes a root object holding a canvas with `sortingOrder`.
Canvas* CreateCanvas(Engine& engine, std::string name, int sortingOrder = 0);
// Makes a widget object under `parent` with a RectTransform laid out by `layout`, at local `position`.
Object* CreateWidget(Object* parent, std::string name, const RectLayout& layout, Vec2 position = {});

}  // namespace eng
