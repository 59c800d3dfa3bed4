// Widgets drawn off-screen: group opacity, fills, hierarchy order, clipping and the button looks, read
// back as pixels; and a screenshot of a small sample menu.
#include <filesystem>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/software_backend.h"
#include "ui_fixture.h"

namespace eng::test {
namespace {

// 270 × 480 pixels: 0.375 screen pixels per reference pixel.
constexpr float kPx = 0.375f;

// Fixture that draws the widgets into a 270 × 480 picture in memory and reads single pixels back.
// The backend, the input's screen size and the scale used by the pointer helpers must agree, or a
// press would land somewhere other than where the widget is drawn.
class WidgetDraw : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        auto backend = SoftwareBackend::Create(270, 480);
        ASSERT_NE(backend, nullptr);
        // Kept as a plain pointer because the next line hands ownership to the renderer.
        backend_ = backend.get();
        engine().AddSubsystem<Renderer>(std::move(backend));
        input_->SetScreenSize(270, 480);
        // With the base value of 0.75, a press at x 360 would land at pixel 270, just outside the
        // picture; with 0.375 it lands at 135.
        screenPerRef_ = kPx;
    }
    // The pixel at reference point `ref`, after drawing a frame.
    Rgba At(Vec2 ref) {
        // The cast drops the fraction, so 300 × 0.375 = 112.5 reads pixel 112. It reads the last
        // frame drawn and draws none itself, so a change needs a Frames call first.
        return backend_->ReadPixel(static_cast<int>(ref.x * kPx), static_cast<int>(ref.y * kPx));
    }
    // Anchor and pivot are both top-left, so `r` is measured from the parent's top-left corner. An
    // image without art draws as a flat colour.
    Object* FlatBox(Object* parent, Rect r, Color c) {
        Object* o = CreateWidget(parent, "Box", RectLayout::Fixed({r.w, r.h}, {0, 0}, {0, 0}), {r.x, r.y});
        o->Add<Image>()->color = c;
        return o;
    }

    SoftwareBackend* backend_ = nullptr;
};

TEST_F(WidgetDraw, GroupOpacityMultipliesIntoTheDrawnAlpha) {
    struct Case {
        const char* name;
        std::vector<float> groups;  // CanvasGroup alphas from the outermost in
        float imageAlpha;
        int red;  // expected red channel over the black background
    };
    // The expected red is 255 times the product of all the alphas: two halves give 255 × 0.25,
    // about 64. The check allows 2 either way for rounding.
    const Case cases[] = {
        {"no group", {}, 1.0f, 255},
        {"one group at half", {0.5f}, 1.0f, 128},
        {"nested halves", {0.5f, 0.5f}, 1.0f, 64},
        {"half group over a half-transparent image", {0.5f}, 0.5f, 64},
        {"an invisible group", {0.0f}, 1.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object* parent = CreateWidget(Root(), "Holder", RectLayout::Stretch());
        Object* holder = parent;
        // Each alpha goes on the current holder, then a new holder is nested inside it. The box
        // ends up in the innermost one, below all the groups; with no alphas it sits directly in
        // the outermost.
        for (float a : c.groups) {
            holder->Add<CanvasGroup>()->alpha = a;
            holder = CreateWidget(holder, "Inner", RectLayout::Stretch());
        }
        FlatBox(holder, {100, 100, 400, 400}, Color{1, 0, 0, c.imageAlpha});
        Frames(1);
        Rgba p = At({300, 300});
        EXPECT_NEAR(p.r, c.red, 2);
        EXPECT_EQ(p.g, 0);
        // Removing the outermost holder takes the box with it. A box left behind would show
        // through the next case, and the invisible group expects pure black.
        engine().Destroy(parent);
        Frames(1);
    }
}

TEST_F(WidgetDraw, FillsShowOnlyTheFilledPart) {
    struct Case {
        const char* name;
        FillMethod method;
        FillOrigin origin;
        float amount;
        Vec2 filled, empty;  // reference points inside the 400 × 400 box at (100, 100)
    };
    // The box spans 100 to 500, so 60 % from the left ends at 340, between the samples at 320 and
    // 380; from the right it starts at 260. A quarter of the height is 100, which puts the edges
    // at y 400 and 200. The radial quarter runs clockwise from the top and covers the upper right.
    const Case cases[] = {
        {"horizontal 60 % from the left",
         FillMethod::Horizontal,
         FillOrigin::Left,
         0.6f,
         {320, 300},
         {380, 300}},
        {"horizontal 60 % from the right",
         FillMethod::Horizontal,
         FillOrigin::Right,
         0.6f,
         {280, 300},
         {220, 300}},
        {"vertical 25 % from the bottom",
         FillMethod::Vertical,
         FillOrigin::Bottom,
         0.25f,
         {300, 460},
         {300, 380}},
        {"vertical 25 % from the top", FillMethod::Vertical, FillOrigin::Top, 0.25f, {300, 140}, {300, 220}},
        {"radial quarter from twelve o'clock",
         FillMethod::Radial,
         FillOrigin::Top,
         0.25f,
         {400, 200},
         {200, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object* box = FlatBox(Root(), {100, 100, 400, 400}, Color::Hex(0x00FF00));
        auto* img = box->Get<Image>();
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillAmount = c.amount;
        Frames(1);
        EXPECT_GT(At(c.filled).g, 250);
        EXPECT_EQ(At(c.empty).g, 0);
        engine().Destroy(box);
        Frames(1);
    }
}

TEST_F(WidgetDraw, ChildrenCoverParentsAndLaterSiblingsCoverEarlierOnes) {
    Object* parent = FlatBox(Root(), {100, 100, 400, 400}, Color::Hex(0xFF0000));
    // Its place is relative to the parent, so on the canvas it covers 100 to 200 both ways.
    FlatBox(parent, {0, 0, 100, 100}, Color::Hex(0x00FF00));      // child: top-left of the parent
    FlatBox(Root(), {150, 150, 100, 100}, Color::Hex(0x0000FF));  // later sibling of the parent
    Object* hidden = FlatBox(Root(), {300, 300, 100, 100}, Color::Hex(0xFFFFFF));
    hidden->SetActive(false);
    Frames(1);
    // This point is inside the parent and its child only. The next one is inside the parent and
    // the blue sibling, and the last is where the inactive white box would cover the parent.
    EXPECT_EQ(At({120, 120}), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(At({220, 220}), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(At({350, 350}), (Rgba{255, 0, 0, 255})) << "an inactive widget is not drawn";
}

TEST_F(WidgetDraw, AScrollViewClipsItsContentAndDrawsItsScrollbarOnTop) {
    Object* view = CreateWidget(Root(), "View", RectLayout::Fixed({400, 200}, {0, 0}, {0, 0}), {100, 100});
    auto* scroll = view->Add<ScrollView>();
    scroll->scrollbar = ScrollbarMode::Hidden;
    Object* content = CreateWidget(view, "Content", RectLayout::TopStretch(800));
    scroll->content = content;
    FlatBox(content, {0, 0, 400, 800}, Color::Hex(0x0000FF));
    Frames(1);
    // The thumb's place: 8 in from the right edge, 10 wide, at the top of the track.
    constexpr Vec2 kThumb{100 + 400 - 8 - 5, 100 + 30};
    // The content reaches from y 100 to 900 but the view ends at 300, so y 200 shows it and y 400
    // must not.
    EXPECT_EQ(At({300, 200}).b, 255);
    EXPECT_EQ(At({300, 400}).b, 0) << "content below the view is clipped";
    EXPECT_LT(At(kThumb).r, 10) << "a hidden scrollbar is not drawn";
    scroll->scrollbar = ScrollbarMode::Visible;
    Frames(1);
    // The content is pure blue, so red at this point can only come from the thumb.
    EXPECT_GT(At(kThumb).r, 150) << "the light thumb shows over the content";
}

TEST_F(WidgetDraw, PressedAndDisabledButtonsLookDarker) {
    Button* b = MakeButton(Root(), "Play", {360, 500}, nullptr);
    // With no transition the look changes at once, so the pixels read are not caught halfway
    // through a fade.
    b->transitionTime = 0;
    Frames(1);
    // The button spans y 452 to 548, so 470 is inside its art but away from the middle.
    Rgba normal = At({360, 470});
    Press({360, 500});
    Frames(1);
    Rgba pressed = At({360, 470});
    EXPECT_TRUE(b->Pressed());
    Release({360, 500});
    // Released first, so the disabled look is measured without a press still held.
    b->interactable = false;
    Frames(1);
    Rgba disabled = At({360, 470});
    EXPECT_LT(pressed.g, normal.g);
    EXPECT_LT(disabled.g, pressed.g);
}

// Regression: a button whose component was switched off (rather than made non-interactable) was drawn as
// a live one, so nothing showed that it could not be pressed.
TEST_F(WidgetDraw, ASwitchedOffButtonLooksAsGreyAsANonInteractableOneAndTakesNoTap) {
    int clicks = 0;
    Button* off = MakeButton(Root(), "Off", {200, 500}, &clicks);
    // The buttons are 320 apart, which is exactly 120 screen pixels. Both therefore fall on the
    // pixel grid in the same way and their colours can be compared for equality.
    Button* greyed = MakeButton(Root(), "Greyed", {520, 500}, nullptr);
    off->transitionTime = greyed->transitionTime = 0;
    Frames(1);
    // Read before either button is changed, as the reference for both the darker look and the
    // return to normal.
    const Rgba live = At({200, 470});
    greyed->interactable = false;
    off->SetEnabled(false);
    Frames(1);
    const Rgba switchedOff = At({200, 470});
    const Rgba disabled = At({520, 470});
    EXPECT_LT(switchedOff.g, live.g);
    EXPECT_EQ(switchedOff.r, disabled.r);
    EXPECT_EQ(switchedOff.g, disabled.g);
    EXPECT_EQ(switchedOff.b, disabled.b);
    // The tap comes while the component is off and must not be counted. The same tap after
    // switching it on again counts once, which shows the listener was kept.
    Tap({200, 500});
    EXPECT_EQ(clicks, 0);
    off->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(At({200, 470}).g, live.g) << "switched on again it looks live";
    Tap({200, 500});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace eng::test
