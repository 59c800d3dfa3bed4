/*
 * Flattens a canvas's object tree into a list of widget nodes and tests points against them.
 * Layout goes depth first: a node takes its opacity, tint, interactability and clip from its
 * parent's node, is appended, and then its children follow, so a parent's index is lower than its
 * children's. Once a subtree is done, its end index is set and a scroll view is told its
 * measurements. The list grows during the recursion, so nodes are found again by index afterwards.
 */
#include "engine/ui/widget_tree.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"

namespace eng {
namespace {

// Reads the object's widget components in one pass and fills the node's own settings.
void ReadComponents(Object& o, const WidgetNode* parent, WidgetNode& n) {
    CanvasGroup* group = nullptr;
    Button* switchedOff = nullptr;  // a button whose component is disabled: not clicked, drawn greyed
    for (const auto& c : o.Components()) {
        if (!c->Alive()) continue;
        if (!c->Enabled()) {
            // Kept for the look below, which applies only if the object has no enabled button.
            if (c->WidgetRole() == UiRole::Button && !switchedOff)
                switchedOff = static_cast<Button*>(c.get());
            continue;
        }
        Component* p = c.get();
        switch (p->WidgetRole()) {
            case UiRole::Button:
                if (!n.button) n.button = static_cast<Button*>(p);
                break;
            case UiRole::ScrollView:
                if (!n.scroll) n.scroll = static_cast<ScrollView*>(p);
                break;
            case UiRole::CanvasGroup:
                if (!group) group = static_cast<CanvasGroup*>(p);
                break;
            case UiRole::Graphic:
                n.raycastTarget = n.raycastTarget || static_cast<Graphic*>(p)->raycastTarget;
                break;
            default:
                break;
        }
    }
    // Buttons and scroll views take the pointer even with no raycast-target graphic of their own.
    if (n.button || n.scroll) n.raycastTarget = true;
    n.opacity = parent ? parent->opacity : 1.0f;
    n.interactable = parent ? parent->interactable : true;
    n.blocksRaycasts = parent ? parent->blocksRaycasts : true;
    n.tint = parent ? parent->tint : Color::White();
    n.disabledLook = parent && parent->disabledLook;
    if (group) {
        // A group at 0.5 inside another at 0.5 gives 0.25.
        n.opacity *= Clamp01(group->alpha);
        n.interactable = n.interactable && group->interactable;
        n.blocksRaycasts = n.blocksRaycasts && group->blocksRaycasts;
    }
    if (n.button) {
        // This has to follow the group step, so that a CanvasGroup on the button's own object can
        // switch it off as well.
        bool live = n.button->interactable && n.interactable;
        n.tint = n.tint * n.button->LookTint(live);
        n.disabledLook = n.disabledLook || !live;
    } else if (switchedOff) {
        // Switched off, it looks as one that is not interactable (its art, label and all).
        n.tint = n.tint * switchedOff->LookTint(false);
        n.disabledLook = true;
    }
}

// The first canvas and the first rect transform of `o` that are not being removed (what Object::Get
// gives for their classes), or nullptr; one pass over the components.
struct CanvasAndRect {
    Canvas* canvas = nullptr;
    RectTransform* rect = nullptr;
};
CanvasAndRect FindCanvasAndRect(const Object& o) {
    CanvasAndRect found;
    for (const auto& c : o.Components()) {
        if (c->DestroyPending()) continue;
        UiRole role = c->WidgetRole();
        if (role == UiRole::Canvas && !found.canvas) found.canvas = static_cast<Canvas*>(c.get());
        if (role == UiRole::RectTransform && !found.rect) found.rect = static_cast<RectTransform*>(c.get());
    }
    return found;
}

void LayOutChildren(Object& o, int self, std::vector<WidgetNode>& out) {
    for (size_t i = 0; i < o.ChildCount(); ++i) {
        Object* ch = o.Child(i);
        // Testing the child's own flag is enough, as an inactive object ends the descent and
        // nothing below it is reached.
        if (!ch || !ch->ActiveSelf() || ch->Destroying()) continue;
        // A canvas inside a canvas draws itself, in its own sorting order.
        const CanvasAndRect own = FindCanvasAndRect(*ch);
        // A disabled nested canvas does not stop the walk: its object is laid out like any other
        // child.
        if (own.canvas && own.canvas->Enabled()) continue;

        WidgetNode n;
        n.object = ch;
        n.parent = self;
        // This reference points into out and is dead once push_back reallocates, so everything
        // taken from the parent must be read before that.
        const WidgetNode& parent = out[static_cast<size_t>(self)];
        ReadComponents(*ch, &parent, n);
        RectTransform* rt = own.rect;
        RectLayout layout = rt ? rt->layout : RectLayout::Stretch();
        Vec2 scale = ch->LocalScale();
        if (n.button) scale = scale * n.button->LookScale();
        n.frame = ChildFrame(parent.frame, layout, ch->LocalPosition(), scale);
        if (rt) rt->SetLastFrame(n.frame);
        n.clipped = parent.clipped;
        n.clip = parent.clip;
        // The clip starts at the scroll view's children, not at the view itself. Nested views
        // intersect: a clip from y 0 to 100 and a view from 50 to 150 leave 50 to 100.
        if (parent.scroll && parent.scroll->clipContent) {
            Rect view = parent.frame.ScreenRect();
            n.clip = parent.clipped ? Intersect(parent.clip, view) : view;
            n.clipped = true;
        }

        int index = static_cast<int>(out.size());
        out.push_back(n);
        LayOutChildren(*ch, index, out);
        WidgetNode& me = out[static_cast<size_t>(index)];
        me.end = static_cast<int>(out.size());
        if (me.scroll) {
            // Measured after the children, because the content's last frame is refreshed by their
            // layout. Without content, or without a RectTransform on it, the view's own height
            // stands in.
            float contentHeight = me.frame.local.h;
            if (Object* c = me.scroll->content.Get())
                if (auto* crt = c->Get<RectTransform>()) contentHeight = crt->LastFrame().local.h;
            me.scroll->Measure(me.frame, contentHeight);
        }
    }
}

}  // namespace

void LayOutWidgets(Canvas& canvas, const Rect& viewport, std::vector<WidgetNode>& out) {
    out.clear();
    Object& root = canvas.object();
    WidgetNode n;
    n.object = &root;
    ReadComponents(root, nullptr, n);
    n.scroll = nullptr;  // the canvas itself does not scroll
    n.frame = canvas.RootFrame(viewport);
    out.push_back(n);
    LayOutChildren(root, 0, out);
    out[0].end = static_cast<int>(out.size());
}

bool NodeHit(const WidgetNode& node, Vec2 screen) {
    if (!node.raycastTarget || !node.blocksRaycasts) return false;
    // An empty clip, as when nested views do not overlap, hides the widget from the pointer.
    if (node.clipped && (node.clip.w <= 0 || node.clip.h <= 0 || !node.clip.Contains(screen))) return false;
    Rect r = node.frame.ScreenRect();
    return r.w > 0 && r.h > 0 && r.Contains(screen);
}

}  // namespace eng
