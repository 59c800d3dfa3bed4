// The demo scene drawn off-screen: six glossy bubbles, outlined world text and a button.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "render_fixture.h"

namespace eng::test {
namespace {

struct Bubble {
    const char* art;
    const char* family;
    Vec2 at;
};
constexpr Bubble kBubbles[] = {
    {"ball_red", "red", {-1.9f, 3.2f}},      {"ball_orange", "orange", {0, 3.2f}},
    {"ball_yellow", "yellow", {1.9f, 3.2f}}, {"ball_green", "green", {-1.9f, 1.4f}},
    {"ball_blue", "blue", {0, 1.4f}},        {"ball_violet", "violet", {1.9f, 1.4f}},
};
constexpr Vec2 kTextAt{0, -1.2f};
constexpr Vec2 kButtonAt{0, -3.4f};

class DemoScene : public RenderTest {
protected:
    void SetUp() override {
        MakeRenderer(540, 960, 5.0f);
        for (const Bubble& b : kBubbles) {
            Object* o = engine().CreateObject(b.art);
            o->SetPosition(b.at);
            o->Add<SpriteRenderer>(b.art, Vec2{1.6f, 1.6f});
        }
        Object* text = engine().CreateObject("Score");
        text->SetPosition(kTextAt);
        auto* t = text->Add<TextRenderer>("SCORE 1250", 0.6f);
        t->style.outlineWidth = 0.06f;
        t->style.outlineColor = Color::Hex(0x3A1060);
        Object* button = engine().CreateObject("Button");
        button->SetPosition(kButtonAt);
        button->Add<SpriteRenderer>("button_green", Vec2{3.6f, 1.44f});
        auto* label = button->Add<TextRenderer>("PLAY", 0.55f);
        label->style.outlineWidth = 0.05f;
        label->style.outlineColor = Color::Hex(0x17641A);
        label->sortingOrder = 1;
        DrawFrame();
        SaveScreenshot("demo_scene");
    }
};

TEST_F(DemoScene, BubbleCentresShowTheirColourFamily) {
    for (const Bubble& b : kBubbles) EXPECT_EQ(ColorFamily(PixelAtWorld(b.at)), b.family) << b.art;
    EXPECT_EQ(log().Lines().size(), 0u);
}

TEST_F(DemoScene, BackgroundIsShownWhereNothingIsDrawn) {
    Rgba bg = ToRgba(kTestBackground);
    for (Vec2 p :
         {Vec2{-2.6f, 4.8f}, Vec2{0.95f, 2.3f}, Vec2{-2.0f, -4.8f}, Vec2{2.6f, -2.3f}, Vec2{0, 0.2f}})
        EXPECT_TRUE(Near(PixelAtWorld(p), bg)) << p.x << "," << p.y;
}

TEST_F(DemoScene, OutlinedTextHasFillAndOutlinePixelsInItsBox) {
    // Scan a band through the text: white fill and dark violet outline pixels must both be there, and
    // the band beyond the text's width must be plain background.
    Vec2 centre = ToScreen(kTextAt);
    int fill = 0, outline = 0, stray = 0;
    Rgba bg = ToRgba(kTestBackground);
    for (int y = static_cast<int>(centre.y) - 15; y <= static_cast<int>(centre.y) + 15; ++y) {
        for (int x = 0; x < 540; ++x) {
            Rgba p = Pixel(x, y);
            bool inside = x > 60 && x < 480;
            if (!inside) {
                stray += !Near(p, bg);
                continue;
            }
            fill += p.r > 230 && p.g > 230 && p.b > 230;
            outline += p.r < 0x50 && p.g < 0x20 && p.b > 0x40 && p.b < 0x70;
        }
    }
    EXPECT_GT(fill, 300);
    EXPECT_GT(outline, 300);
    EXPECT_EQ(stray, 0);
}

TEST_F(DemoScene, ButtonIsGreenAroundItsLabel) {
    EXPECT_EQ(ColorFamily(PixelAtWorld(kButtonAt + Vec2{-1.4f, 0})), "green");
    EXPECT_EQ(ColorFamily(PixelAtWorld(kButtonAt + Vec2{1.4f, 0})), "green");
    EXPECT_TRUE(Near(PixelAtWorld(kButtonAt + Vec2{2.1f, 0}), ToRgba(kTestBackground)));
}

class LetterboxFrame : public RenderTest {};

TEST_F(LetterboxFrame, AWideTargetGetsBarsBesideThePortraitViewport) {
    MakeRenderer(480, 270, 5.0f);
    DrawFrame();
    // 9:16 inside 480×270 is 151.875×270 centred: bars left and right.
    EXPECT_TRUE(Near(Pixel(40, 135), Rgba{0, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(440, 135), Rgba{0, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(240, 135), ToRgba(kTestBackground)));
}

}  // namespace
}  // namespace eng::test
