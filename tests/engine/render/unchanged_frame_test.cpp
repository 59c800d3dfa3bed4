// Frames that would look the same as the one on screen are neither drawn nor presented; any change in
// what is drawn brings the next frame out.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/core/tween.h"
#include "engine/render/frame_record.h"
#include "engine/render/line_renderer.h"
#include "engine/render/null_backend.h"
#include "engine/render/particle_burst.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "render_fixture.h"

namespace eng::test {
namespace {

// What a change below may touch.
struct Handles {
    Engine* engine = nullptr;
    Camera* camera = nullptr;
    Object* ball = nullptr;
    SpriteRenderer* sprite = nullptr;
    TextRenderer* label = nullptr;
    LineRenderer* line = nullptr;
    Image* image = nullptr;
    CanvasGroup* group = nullptr;
    Text* caption = nullptr;
};

// A scene with one of every kind of drawable, and handles to change them.
class UnchangedFrameTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        MakeRenderer();
        ball_ = engine().CreateObject("Ball");
        sprite_ = ball_->Add<SpriteRenderer>("ball_red", Vec2{2, 2});
        label_ = engine().CreateObject("Label")->Add<TextRenderer>("Moves: 25", 0.5f);
        label_->object().SetPosition({0, 3});
        line_ = engine().CreateObject("Line")->Add<LineRenderer>();
        line_->points = {{-2, -3}, {2, -3}};
        line_->art = "aim_line_dot";
        Canvas* canvas = CreateCanvas(engine(), "Canvas");
        Object* panel =
            CreateWidget(&canvas->object(), "Panel", RectLayout::Fixed({200, 100}, {0, 0}), {300, 300});
        image_ = panel->Add<Image>("button_green");
        group_ = panel->Add<CanvasGroup>();
        Object* caption = CreateWidget(panel, "Caption", RectLayout::Fixed({200, 60}, {0, 0}), {100, 50});
        caption_ = caption->Add<Text>("Play", 40);
        h_ = {&engine(), camera_, ball_, sprite_, label_, line_, image_, group_, caption_};
    }

    // Frames drawn while running `n` frames.
    uint64_t DrawnIn(int n) {
        uint64_t before = renderer_->FramesDrawn();
        Frames(n);
        return renderer_->FramesDrawn() - before;
    }

    Object* ball_ = nullptr;
    SpriteRenderer* sprite_ = nullptr;
    TextRenderer* label_ = nullptr;
    LineRenderer* line_ = nullptr;
    Image* image_ = nullptr;
    CanvasGroup* group_ = nullptr;
    Text* caption_ = nullptr;
    Handles h_;
};

TEST_F(UnchangedFrameTest, AStillSceneIsDrawnOnceAndThenNotAgain) {
    EXPECT_EQ(DrawnIn(1), 1u);
    EXPECT_TRUE(renderer_->LastFrameDrawn());
    Rgba centre = PixelAtWorld({0, 0});
    EXPECT_EQ(DrawnIn(30), 0u);
    EXPECT_FALSE(renderer_->LastFrameDrawn());
    // What is on the target is still the frame last shown.
    EXPECT_TRUE(Near(PixelAtWorld({0, 0}), centre, 0));
}

TEST_F(UnchangedFrameTest, InvalidateBringsTheNextFrameOut) {
    Frames(2);
    renderer_->Invalidate();
    EXPECT_EQ(DrawnIn(1), 1u);
    EXPECT_EQ(DrawnIn(3), 0u);
}

TEST(FrameRecordCompare, AResizedTargetOrAReusedAddressIsNoLongerTheSameFrame) {
    NullBackend target(100, 200);
    FrameRecord a(target), b(target);
    auto draw = [](FrameRecord& r, const Texture& t) {
        r.BeginFrame(Color::Black());
        r.DrawSprite(t, SpriteDraw{});
        r.EndFrame();
    };
    // Two textures of the same size, as a freed text texture and the new one made in its place would be.
    Texture first(8, 8), second(8, 8);
    draw(a, first);
    draw(b, first);
    EXPECT_TRUE(a.SameAs(b));
    draw(b, second);
    EXPECT_FALSE(a.SameAs(b));
    draw(b, first);
    target.Resize(200, 100);
    draw(a, first);
    EXPECT_FALSE(a.SameAs(b));
}

TEST_F(UnchangedFrameTest, WithSkippingOffEveryFrameIsDrawn) {
    renderer_->skipUnchangedFrames = false;
    EXPECT_EQ(DrawnIn(5), 5u);
}

// One change to one kind of drawable: the next frame must be drawn, and once it holds still again no
// further frame is.
struct Change {
    std::string name;
    std::function<void(Handles&)> apply;
};

void PrintTo(const Change& c, std::ostream* os) {
    *os << c.name;
}

class EveryChangeIsDrawn : public UnchangedFrameTest, public testing::WithParamInterface<Change> {};

TEST_P(EveryChangeIsDrawn, TheNextFrameIsDrawnAndThenTheSceneRestsAgain) {
    Frames(3);
    ASSERT_FALSE(renderer_->LastFrameDrawn());
    GetParam().apply(h_);
    Frames(1);
    EXPECT_TRUE(renderer_->LastFrameDrawn());
    EXPECT_EQ(DrawnIn(3), 0u) << "the scene holds still after the change";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, EveryChangeIsDrawn,
    testing::Values(Change{"TransformMoves",
                           [](Handles& t) {
                               t.ball->SetPosition({0.25f, 0});
                           }},
                    Change{"TransformTurns", [](Handles& t) { t.ball->SetRotation(10); }},
                    Change{"TransformScales",
                           [](Handles& t) {
                               t.ball->SetLocalScale({1.5f, 1.5f});
                           }},
                    Change{"SpriteArt", [](Handles& t) { t.sprite->art = "ball_blue"; }},
                    Change{"SpriteTint", [](Handles& t) { t.sprite->color.a = 0.5f; }},
                    Change{"SpriteFlip", [](Handles& t) { t.sprite->flipX = true; }},
                    Change{"SpriteHidden", [](Handles& t) { t.sprite->visible = false; }},
                    Change{"ObjectDeactivated", [](Handles& t) { t.ball->SetActive(false); }},
                    Change{"TextContent", [](Handles& t) { t.label->text = "Moves: 24"; }},
                    Change{"TextColour", [](Handles& t) { t.label->style.color = Color::Hex(0xFFD21F); }},
                    Change{"LinePoint",
                           [](Handles& t) {
                               t.line->points[1] = {2, -2};
                           }},
                    Change{"LineTextureOffset", [](Handles& t) { t.line->textureOffset = 0.5f; }},
                    Change{"WidgetArt", [](Handles& t) { t.image->art = "button_red"; }},
                    Change{"WidgetColour", [](Handles& t) { t.image->color = Color::Hex(0x808080); }},
                    Change{"WidgetText", [](Handles& t) { t.caption->text = "Stop"; }},
                    Change{"GroupOpacity", [](Handles& t) { t.group->alpha = 0.5f; }},
                    Change{"CameraZooms", [](Handles& t) { t.camera->orthographicSize = 6; }},
                    Change{"NewDrawable",
                           [](Handles& t) {
                               t.engine->CreateObject("Extra")->Add<SpriteRenderer>("ball_blue", Vec2{1, 1});
                           }}),
    [](const testing::TestParamInfo<Change>& info) { return info.param.name; });

TEST_F(UnchangedFrameTest, ATweenDrawsEveryFrameItMovesAndNothingAfter) {
    Frames(3);
    engine().tweens().Move(ball_, {1, 0}, 0.5f);
    EXPECT_GE(DrawnIn(20), 19u);
    Frames(30);  // the tween is over
    EXPECT_EQ(DrawnIn(5), 0u);
}

TEST_F(UnchangedFrameTest, AParticleBurstDrawsWhileItLives) {
    Frames(3);
    Object* o = engine().CreateObject("Pop");
    auto* burst = o->Add<ParticleBurst>();
    burst->count = 10;
    burst->lifetime = 0.5f;
    burst->art = "ball_red";
    burst->Play();
    EXPECT_GE(DrawnIn(20), 19u);
    Frames(40);  // every particle is gone
    EXPECT_EQ(DrawnIn(5), 0u);
}

}  // namespace
}  // namespace eng::test
