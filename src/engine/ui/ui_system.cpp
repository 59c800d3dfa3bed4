/*
 * Turns the pointer's state into button presses, clicks and scroll drags over the registered
 * canvases. Once a frame the visible canvases are laid out, then Process carries one press from
 * pointer down to pointer up, either as a button press or, after enough movement, as a scroll
 * drag. Hit testing lays the canvases out afresh and walks them from the top down. These passes
 * overwrite one shared node list, so its contents are good just until the next layout.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"

namespace eng {

UiSystem& UiSystem::Install(Engine& engine) {
    UiSystem* ui = engine.Get<UiSystem>();
    if (!ui) {
        ui = engine.AddSubsystem<UiSystem>(engine);
        // Canvases already in the engine are collected when the system is first added; Register
        // drops duplicates.
        for (Canvas* c : engine.FindComponents<Canvas>()) ui->Register(c);
    }
    ui->HookInput();
    return *ui;
}

void UiSystem::HookInput() {
    Input* input = engine_.Get<Input>();
    // Runs again each frame from ProcessOncePerFrame, so an Input that is added late or replaced
    // gets the hit test too; the same one is not hooked twice.
    if (!input || input == hooked_) return;
    hooked_ = input;
    input->SetWidgetHitTest([this](Vec2 screen) { return OverWidget(screen); });
}

void UiSystem::Shutdown(Engine& engine) {
    // The hit test captures this system, so it must come off the Input before the system goes
    // away.
    if (Input* input = engine.Get<Input>(); input && input == hooked_) input->SetWidgetHitTest(nullptr);
    hooked_ = nullptr;
    canvases_.clear();
}

void UiSystem::Register(Canvas* canvas) {
    if (!canvas) return;
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
    for (const auto& c : canvases_)
        if (c.Get() == canvas) return;
    canvases_.emplace_back(canvas);
}

void UiSystem::Render(Engine& engine) {
    const Renderer* renderer = engine.Get<Renderer>();
    if (!renderer || !renderer->headless) return;
    const Rect viewport = renderer->LastView().viewport;
    for (Canvas* c : SortedCanvases()) c->LayOut(viewport, nodes_);
}

Rect UiSystem::PointerViewport() const {
    Vec2 screen{540, 960};
    if (auto* r = engine_.Get<Renderer>()) {
        screen = r->ScreenSize();
    } else if (auto* in = engine_.Get<Input>()) {
        screen = {static_cast<float>(in->ScreenWidth()), static_cast<float>(in->ScreenHeight())};
    }
    // The same letterboxing the renderer gives its screen-space pass.
    Camera* cam = Camera::Main(engine_);
    return LetterboxViewport(screen, cam ? cam->aspect : kPortraitAspect);
}

std::vector<Canvas*> UiSystem::SortedCanvases() {
    std::vector<Canvas*> out;
    for (const auto& ref : canvases_) {
        Canvas* c = ref.Get();
        if (c && c->IsActiveAndEnabled() && c->visible && !c->object().Destroying()) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        // Lower orders come first and so lie underneath; at equal order the smaller object id
        // does, which keeps the order the same from frame to frame.
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->object().Id() < b->object().Id();
    });
    return out;
}

UiSystem::Hit UiSystem::HitTest(Vec2 screen) {
    Hit hit;
    Rect viewport = PointerViewport();
    std::vector<Canvas*> canvases = SortedCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        (*it)->LayOut(viewport, nodes_);
        for (int i = static_cast<int>(nodes_.size()) - 1; i >= 0; --i) {
            if (!NodeHit(nodes_[static_cast<size_t>(i)], screen)) continue;
            hit.object = nodes_[static_cast<size_t>(i)].object;
            // The press goes to the nearest button and scroll view at or above the widget hit.
            for (int j = i; j >= 0; j = nodes_[static_cast<size_t>(j)].parent) {
                const WidgetNode& n = nodes_[static_cast<size_t>(j)];
                if (n.button && !hit.button) {
                    hit.button = n.button;
                    hit.buttonInteractable = n.button->interactable && n.interactable;
                }
                if (n.scroll && !hit.scroll) hit.scroll = n.scroll;
            }
            return hit;
        }
    }
    return hit;
}

void UiSystem::ProcessOncePerFrame() {
    uint64_t frame = engine_.clock().FrameCount();
    // processedFrame_ starts at the largest uint64_t, so frame 0 is not mistaken for done.
    if (frame == processedFrame_) return;
    processedFrame_ = frame;
    HookInput();
    // Lay every canvas out once a frame even without a press, so that scroll views know their sizes.
    Rect viewport = PointerViewport();
    for (Canvas* c : SortedCanvases()) c->LayOut(viewport, nodes_);
    if (Input* input = engine_.Get<Input>()) Process(*input);
}

void UiSystem::Process(Input& input) {
    Vec2 at = input.PointerPosition();
    if (input.PointerDown()) {
        // A new press can arrive before the last one ended, so its button and drag are let go
        // first.
        if (Button* old = pressed_.Get()) old->SetPressed(false);
        if (ScrollView* old = dragTarget_.Get(); old && dragging_) old->EndDrag();
        Hit hit = HitTest(at);
        pressing_ = true;
        pressAt_ = at;
        dragging_ = false;
        // A button that cannot be clicked is not remembered, yet the scroll view is, so a drag may
        // still start on it.
        pressed_ = hit.buttonInteractable ? hit.button : Ref<Button>();
        dragTarget_ = hit.scroll;
        if (ScrollView* s = dragTarget_.Get()) s->StopMovement();
    }
    if (!pressing_) return;

    Button* button = pressed_.Get();
    if (button && !button->IsActiveAndEnabled()) {
        pressed_.Reset();
        button = nullptr;
    }
    ScrollView* scroll = dragTarget_.Get();
    if (scroll && !scroll->IsActiveAndEnabled()) {
        dragTarget_.Reset();
        dragging_ = false;
        scroll = nullptr;
    }

    // The release frame counts too, so a quick flick that moves and lets go within one frame
    // scrolls instead of clicking.
    if ((input.PointerHeld() || input.PointerUp()) && scroll && !dragging_) {
        // At 1.5 screen pixels per reference pixel the press must move more than 15 screen pixels.
        // A scale of 0 falls back to 1, or the smallest movement would start a drag.
        float pxPerRef = scroll->ScreenScale() > 0 ? scroll->ScreenScale() : 1.0f;
        if (Vec2::Distance(at, pressAt_) > kDragThreshold * pxPerRef) {
            dragging_ = true;
            scroll->BeginDrag(pressAt_);
            if (button) button->SetPressed(false);
            pressed_.Reset();
            button = nullptr;
        }
    }
    if (dragging_ && scroll) scroll->Drag(at);

    if (input.PointerUp()) {
        if (dragging_ && scroll) scroll->EndDrag();
        bool click = false;
        if (button) {
            button->SetPressed(false);
            Hit hit = HitTest(at);
            click = hit.button.Get() == button && hit.buttonInteractable;
        }
        pressing_ = false;
        dragging_ = false;
        pressed_.Reset();
        dragTarget_.Reset();
        // Click comes last, when the press is fully cleared, so whatever it sets off finds no
        // press in progress.
        if (click) button->Click();
        return;
    }
    if (button) {
        // The pressed look follows the finger: off while it has slid away, on again when it is back.
        Hit hit = HitTest(at);
        button->SetPressed(hit.button.Get() == button && hit.buttonInteractable);
    }
}

}  // namespace eng
