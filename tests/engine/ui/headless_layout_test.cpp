// A headless renderer (the headless tool's) draws nothing, yet widgets measure what a drawn frame gives.
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/null_backend.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine_fixture.h"

namespace eng::test {
namespace {

// Moves its widget in the late update, after the pointer handling laid the canvas out.
class LateMover : public Component {
public:
    void LateUpdate() override { object().SetLocalPosition(object().LocalPosition() + Vec2{10, 0}); }
};

// The screen rectangle of a widget moved after the pointer handling, at the end of a few frames, with
// the frames drawn or with a headless renderer.
Rect RectAfterFrames(bool headless) {
    EngineHarness h;
    h.engine().AddSubsystem<Input>()->SetScreenSize(540, 960);
    Renderer* renderer = h.engine().AddSubsystem<Renderer>(std::make_unique<NullBackend>(540, 960));
    renderer->headless = headless;
    Canvas* canvas = CreateCanvas(h.engine(), "Canvas");
    Object* w = CreateWidget(&canvas->object(), "W", RectLayout::Fixed({100, 50}, {0, 0}), {200, 300});
    w->Add<Image>("button_green");
    w->Add<LateMover>();
    h.Frames(3);
    return w->Get<RectTransform>()->ScreenRect();
}

TEST(HeadlessLayout, WidgetsMeasureTheSameWhetherOrNotTheFrameIsDrawn) {
    const Rect drawn = RectAfterFrames(false);
    const Rect headless = RectAfterFrames(true);
    EXPECT_GT(drawn.w, 0);
    EXPECT_FLOAT_EQ(drawn.x, headless.x) << "the layout after the late update is kept without drawing";
    EXPECT_FLOAT_EQ(drawn.y, headless.y);
    EXPECT_FLOAT_EQ(drawn.w, headless.w);
}

TEST(HeadlessLayout, AHeadlessRendererDrawsNothing) {
    EngineHarness h;
    auto backend = std::make_unique<NullBackend>();
    NullBackend* null = backend.get();
    Renderer* renderer = h.engine().AddSubsystem<Renderer>(std::move(backend));
    renderer->headless = true;
    h.engine().CreateObject("Cam")->Add<Camera>();
    h.engine().CreateObject("Ball")->Add<SpriteRenderer>("ball_red");
    h.Frames(2);
    EXPECT_EQ(null->Stats().sprites, 0);
    EXPECT_EQ(renderer->LastDrawCount(), 0);
    EXPECT_EQ(renderer->FramesDrawn(), 0u);
    EXPECT_GT(renderer->LastView().viewport.w, 0) << "the view is still worked out for input";
}

}  // namespace
}  // namespace eng::test
