#pragma once
// UiSystem: the pointer side of the widgets, shared by every canvas of the engine.
//
// Once a frame, in the update phase (run by the first canvas that updates), it hit-tests the pointer
// against the widgets of every active canvas, top-most first (the last drawn wins), and:
//   - a press on a button presses it; releasing over the same button, while it is still interactable,
//     clicks it once; releasing anywhere else does not;
//   - a press inside a scroll view that then moves more than kDragThreshold reference pixels becomes a
//     drag of that scroll view, and the pressed button is let go without a click;
//   - a press that lands on a non-interactable button, or on any other widget, is taken by it: nothing
//     under it sees the press.
// It also answers Input::PointerOverWidget(): true over any raycast-target widget (images, buttons and
// scroll views; texts only when asked), wherever the pointer is.
//
// Canvases install it themselves; an app may call Install at start-up to have it in place earlier.

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/subsystem.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget_tree.h"

namespace eng {

class Engine;
class Canvas;
class Input;

class UiSystem : public Subsystem {
public:
    // How far (reference pixels) a press must move before it becomes a scroll drag.
    static constexpr float kDragThreshold = 10.0f;

    explicit UiSystem(Engine& engine) : engine_(engine) {}

    // The engine's UiSystem, added (and hooked to Input) when missing. Do not call while the engine is
    // walking its subsystems (platform events, physics steps, rendering); the update phase is safe.
    static UiSystem& Install(Engine& engine);

    // Makes `canvas` known (idempotent); canvases register themselves.
    void Register(Canvas* canvas);

    // What the pointer hits at a screen point: the widget object hit (nullptr: none), and the button and
    // scroll view that handle a press there.
    struct Hit {
        Object* object = nullptr;
        Ref<Button> button;
        bool buttonInteractable = false;  // the button and every group above it are interactable
        Ref<ScrollView> scroll;
    };
    Hit HitTest(Vec2 screen);
    // True when a raycast-target widget is under `screen`.
    bool OverWidget(Vec2 screen) { return HitTest(screen).object != nullptr; }
    // The game viewport the canvases are laid out in for pointer handling (screen pixels).
    Rect PointerViewport() const;

    // Runs the pointer handling for this frame unless it already ran.
    void ProcessOncePerFrame();

    // Frame phase 7, after the renderer: on a headless renderer (which draws nothing) the canvases are
    // still laid out in the frame's view, as drawing would have done, so that what widgets measure
    // (their last frames, scroll sizes) is the same whether or not the frame is drawn.
    void Render(Engine& engine) override;

    void Shutdown(Engine& engine) override;

private:
    void Process(Input& input);
    void HookInput();
    // Every active, enabled canvas in draw order (bottom first).
    std::vector<Canvas*> SortedCanvases();

    Engine& engine_;
    Input* hooked_ = nullptr;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<WidgetNode> nodes_;
    uint64_t processedFrame_ = ~uint64_t{0};

    // The press in progress.
    bool pressing_ = false;
    Vec2 pressAt_{};
    Ref<Button> pressed_;
    Ref<ScrollView> dragTarget_;
    bool dragging_ = false;
};

}  // namespace eng
