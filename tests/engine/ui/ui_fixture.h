#pragma once
// UI tests: an engine with Input on a 540 × 960 screen (screenPerRef_ = 0.75), one
// canvas, and helpers that drive the pointer in reference pixels through engine frames.

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "engine_fixture.h"

namespace eng::test {

class UiTest : public EngineTest {
protected:
    void SetUp() override {
        input_ = engine().AddSubsystem<Input>();
        input_->SetScreenSize(540, 960);
        canvas_ = CreateCanvas(engine(), "Canvas");
    }

    Object* Root() { return &canvas_->object(); }
    Vec2 ToScreen(Vec2 ref) const { return ref * screenPerRef_; }

    // A 240 × 96 button with art whose centre is at reference point `centre` of `parent`'s top-left
    // corner; counts its clicks in `clicks`.
    Button* MakeButton(Object* parent, const std::string& name, Vec2 centre, int* clicks,
                       Vec2 size = {240, 96}) {
        Object* o = CreateWidget(parent, name, RectLayout::Fixed(size, {0, 0}), centre);
        o->Add<Image>("button_green");
        auto* b = o->Add<Button>();
        if (clicks) b->AddListener([clicks] { ++*clicks; });
        return b;
    }

    void Press(Vec2 ref) {
        input_->PushPointerDown(ToScreen(ref));
        Frames(1);
    }
    void MoveTo(Vec2 ref) {
        input_->PushPointerMove(ToScreen(ref));
        Frames(1);
    }
    void Release(Vec2 ref) {
        input_->PushPointerUp(ToScreen(ref));
        Frames(1);
    }
    void Tap(Vec2 ref) {
        Press(ref);
        Release(ref);
    }
    // Drags from `from` to `to` in `steps` frames, pressing at the start and releasing at the end.
    void Drag(Vec2 from, Vec2 to, int steps) {
        Press(from);
        for (int i = 1; i <= steps; ++i) MoveTo(Vec2::Lerp(from, to, static_cast<float>(i) / steps));
        Release(to);
    }
    bool OverWidgetAt(Vec2 ref) {
        MoveTo(ref);
        return input_->PointerOverWidget();
    }

    float screenPerRef_ = 0.75f;  // screen pixels per reference pixel
    Input* input_ = nullptr;
    Canvas* canvas_ = nullptr;
};

}  // namespace eng::test
