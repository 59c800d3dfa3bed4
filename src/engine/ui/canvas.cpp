/*
 * Registers a canvas with the UiSystem and draws its widget tree. Each draw lays the widgets out
 * afresh into a flat list, where a node's `end` is the index just past its subtree, then walks
 * that list recursively from the root at index 0.
 */
#include "engine/ui/canvas.h"

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/render/render_context.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_system.h"

namespace eng {

void Canvas::Awake() {
    if (auto* ui = engine().Get<UiSystem>()) ui->Register(this);
}

void Canvas::OnEnable() {
    if (auto* ui = engine().Get<UiSystem>()) ui->Register(this);
}

void Canvas::Update() {
    // Installing here is safe: no subsystem list is being walked during the update phase.
    UiSystem& ui = UiSystem::Install(engine());
    // Awake and OnEnable skip registration while the engine has no UiSystem, so it is made up for
    // here.
    ui.Register(this);
    ui.ProcessOncePerFrame();
}

void Canvas::Draw(RenderContext& ctx) {
    LayOut(ctx.Viewport(), nodes_);
    if (!nodes_.empty()) DrawNode(ctx, 0);
}

void Canvas::DrawNode(RenderContext& ctx, int index) {
    const WidgetNode n = nodes_[static_cast<size_t>(index)];
    if (n.opacity <= 0) return;  // a fully faded group draws nothing below it
    if (n.clipped) ctx.PushClip(n.clip);
    ctx.PushOpacity(n.opacity);
    WidgetDraw d{n.frame, n.tint, n.disabledLook};
    for (const auto& c : n.object->Components()) {
        if (!c->Enabled() || !c->Alive()) continue;
        if (c->WidgetRole() == UiRole::Graphic) static_cast<Graphic*>(c.get())->DrawWidget(ctx, d);
    }
    // Clip and opacity are popped before the children draw, so nothing is inherited through the
    // context: each child pushes the values in its own node.
    ctx.PopOpacity();
    if (n.clipped) ctx.PopClip();

    // Jumping to `end` visits direct children only: if node 0 ends at 5 and node 1 at 4, this
    // draws 1, then 4.
    for (int child = index + 1; child < n.end; child = nodes_[static_cast<size_t>(child)].end)
        DrawNode(ctx, child);

    // Drawn after the children so that the scrollbar lies over the content.
    if (n.scroll) {
        if (n.clipped) ctx.PushClip(n.clip);
        ctx.PushOpacity(n.opacity);
        n.scroll->DrawScrollbar(ctx, n.tint);
        ctx.PopOpacity();
        if (n.clipped) ctx.PopClip();
    }
}

Canvas* CreateCanvas(Engine& engine, std::string name, int sortingOrder) {
    Object* o = engine.CreateObject(std::move(name));
    auto* c = o->Add<Canvas>();
    c->sortingOrder = sortingOrder;
    return c;
}

Object* CreateWidget(Object* parent, std::string name, const RectLayout& layout, Vec2 position) {
    if (!parent) {
        Log::Error("CreateWidget(\"{}\"): widgets need a parent under a canvas; nothing made.", name);
        return nullptr;
    }
    Object* o = parent->engine().CreateObject(std::move(name), parent);
    o->Add<RectTransform>(layout);
    o->SetLocalPosition(position);
    return o;
}

}  // namespace eng
