// The layout math of widgets: anchors, pivots, positions and scales inside a parent's rectangle.
#include <gtest/gtest.h>

#include "engine/ui/layout.h"

namespace eng {
namespace {

// These tests check the layout functions on plain values, with no engine or drawing. CanvasFrame
// turns a viewport into the root frame, and ChildFrame turns a parent frame plus a layout,
// position and scale into the child's frame, so frames can be chained by passing one result in as
// the next parent. Tables of cases feed both functions, and ExpectRect compares the rectangles
// side by side to within a thousandth. Its checks do not stop the test, so one run reports every
// wrong case, and the name passed along tells which case it was.
void ExpectRect(const Rect& got, const Rect& want, const char* name) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << name;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << name;
    EXPECT_NEAR(got.w, want.w, 1e-3f) << name;
    EXPECT_NEAR(got.h, want.h, 1e-3f) << name;
}

// A parent at screen (100, 200), 400 × 300 reference pixels at 2 screen pixels each: 800 × 600 on screen.
WidgetFrame Parent() {
    // The local rectangle starts at (0, 0), so the origin is also the top-left corner on screen:
    // the parent covers x 100 to 900 and y 200 to 800, with its centre at (500, 500).
    WidgetFrame p;
    p.origin = {100, 200};
    p.scale = {2, 2};
    p.local = {0, 0, 400, 300};
    return p;
}

struct LayoutCase {
    const char* name;
    RectLayout layout;
    // Given in the parent's reference pixels, so the parent's scale of 2 applies: {10, 20} moves
    // the rectangle by 20 and 40 screen pixels.
    Vec2 position;
    Vec2 scale;
    Rect screen;  // expected screen rectangle
};

// Size is added to the span between the anchors. With equal anchors it is the whole size; with
// anchors 0 and 1 across, a width of -40 leaves 400 - 40 = 360 reference pixels, or 720 on screen.
RectLayout Make(Vec2 amin, Vec2 amax, Vec2 pivot, Vec2 size) {
    RectLayout l;
    l.anchorMin = amin;
    l.anchorMax = amax;
    l.pivot = pivot;
    l.size = size;
    return l;
}

TEST(WidgetLayout, ChildRectanglesFollowAnchorsPivotPositionAndScale) {
    // Scaling works about the pivot: at 0.5 the centred box is 100 × 50 on screen around (500,
    // 500), so it starts at (450, 475). A mirrored box still reports a positive width.
    const LayoutCase cases[] = {
        {"centred fixed size",
         RectLayout::Fixed({100, 50}),
         {0, 0},
         {1, 1},
         {100 + 300, 200 + 250, 200, 100}},
        {"centred, moved right and down",
         RectLayout::Fixed({100, 50}),
         {10, 20},
         {1, 1},
         {420, 490, 200, 100}},
        {"stretch fills the parent", RectLayout::Stretch(), {0, 0}, {1, 1}, {100, 200, 800, 600}},
        {"stretch with an inset", RectLayout::Stretch(10), {0, 0}, {1, 1}, {120, 220, 760, 560}},
        {"top-left corner, pivot top-left",
         Make({0, 0}, {0, 0}, {0, 0}, {50, 40}),
         {5, 5},
         {1, 1},
         {110, 210, 100, 80}},
        {"bottom-right corner, pivot bottom-right",
         Make({1, 1}, {1, 1}, {1, 1}, {50, 40}),
         {0, 0},
         {1, 1},
         {800, 720, 100, 80}},
        {"top stretch band", RectLayout::TopStretch(60), {0, 0}, {1, 1}, {100, 200, 800, 120}},
        {"stretch across, fixed height at the bottom",
         Make({0, 1}, {1, 1}, {0.5f, 1}, {-40, 30}),
         {0, 0},
         {1, 1},
         {140, 740, 720, 60}},
        {"scale 0.5 keeps the centre pivot still",
         RectLayout::Fixed({100, 50}),
         {0, 0},
         {0.5f, 0.5f},
         {450, 475, 100, 50}},
        {"scale 2 about a top-left pivot",
         Make({0, 0}, {0, 0}, {0, 0}, {50, 40}),
         {0, 0},
         {2, 2},
         {100, 200, 200, 160}},
        {"scale 0 collapses to the pivot", RectLayout::Fixed({100, 50}), {0, 0}, {0, 0}, {500, 500, 0, 0}},
        {"negative scale mirrors in place",
         RectLayout::Fixed({100, 50}),
         {0, 0},
         {-1, 1},
         {400, 450, 200, 100}},
    };
    for (const LayoutCase& c : cases)
        ExpectRect(ChildFrame(Parent(), c.layout, c.position, c.scale).ScreenRect(), c.screen, c.name);
}

TEST(WidgetLayout, ParentScaleCarriesIntoGrandchildren) {
    // A menu scaled to 0.5 about its centre: its button (top-left quarter) shrinks towards that centre.
    WidgetFrame menu = ChildFrame(Parent(), RectLayout::Stretch(), {0, 0}, {0.5f, 0.5f});
    // The scales multiply, 2 × 0.5 = 1, so the 400 × 300 menu covers as many screen pixels around
    // (500, 500).
    ExpectRect(menu.ScreenRect(), {300, 350, 400, 300}, "menu");
    WidgetFrame button = ChildFrame(menu, RectLayout::Fixed({100, 50}, {0.25f, 0.25f}), {0, 0}, {1, 1});
    // The anchor lies a quarter into the menu, at (300 + 100, 350 + 75) = (400, 425), and the box
    // is centred on it.
    ExpectRect(button.ScreenRect(), {350, 400, 100, 50}, "button");
    // Positions inside the scaled menu are scaled too.
    WidgetFrame moved = ChildFrame(menu, RectLayout::Fixed({100, 50}, {0.25f, 0.25f}), {40, 0}, {1, 1});
    // 40 units move it 40 screen pixels, not 80, because the menu's net scale is 1.
    EXPECT_NEAR(moved.ScreenRect().x, 350 + 40, 1e-3f);
}

TEST(WidgetLayout, ScreenAndLocalPointsRoundTrip) {
    // The net scales differ, 1 across and 4 down, so mixing up the axes in either direction would
    // show.
    WidgetFrame f = ChildFrame(Parent(), RectLayout::Fixed({100, 50}), {7, -3}, {0.5f, 2});
    for (Vec2 p : {Vec2{0, 0}, Vec2{-50, 25}, Vec2{13.5f, -7.25f}}) {
        Vec2 back = f.ToLocal(f.ToScreen(p));
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
    }
}

struct CanvasCase {
    const char* name;
    Rect viewport;
    CanvasScaleMode mode;
    float scale;
    Rect local;  // the canvas rectangle in reference pixels
};

TEST(WidgetLayout, CanvasMapsTheReferenceResolutionOntoTheViewport) {
    const CanvasCase cases[] = {
        {"9:16 viewport, match height",
         {0, 0, 540, 960},
         CanvasScaleMode::MatchHeight,
         0.75f,
         {0, 0, 720, 1280}},
        {"letterboxed viewport keeps its offset",
         {90, 0, 360, 640},
         CanvasScaleMode::MatchHeight,
         0.5f,
         {0, 0, 720, 1280}},
        {"wider viewport, match height widens the canvas",
         {0, 0, 1280, 1280},
         CanvasScaleMode::MatchHeight,
         1.0f,
         {0, 0, 1280, 1280}},
        {"wider viewport, fit keeps the height scale",
         {0, 0, 1280, 1280},
         CanvasScaleMode::Fit,
         1.0f,
         {0, 0, 1280, 1280}},
        {"narrower viewport, fit shrinks to the width",
         {0, 0, 360, 1280},
         CanvasScaleMode::Fit,
         0.5f,
         {0, 0, 720, 2560}},
        {"empty viewport", {0, 0, 0, 0}, CanvasScaleMode::MatchHeight, 0.0f, {0, 0, 0, 0}},
    };
    // Matching the height gives 960 / 1280 = 0.75 and a width of 540 / 0.75 = 720. Fit takes the
    // smaller ratio: 360 / 720 = 0.5, so the height grows to 1280 / 0.5 = 2560. An empty viewport
    // must give zeros, not a division by zero.
    for (const CanvasCase& c : cases) {
        WidgetFrame f = CanvasFrame(c.viewport, {720, 1280}, c.mode);
        EXPECT_NEAR(f.scale.x, c.scale, 1e-4f) << c.name;
        ExpectRect(f.local, c.local, c.name);
        EXPECT_EQ(f.origin, (Vec2{c.viewport.x, c.viewport.y})) << c.name;
    }
    // A widget in the reference centre lands in the viewport's centre.
    WidgetFrame canvas = CanvasFrame({90, 0, 360, 640}, {720, 1280}, CanvasScaleMode::MatchHeight);
    WidgetFrame w = ChildFrame(canvas, RectLayout::Fixed({0, 0}), {0, 0}, {1, 1});
    // The widget has no size, so its origin is simply the anchor point: 90 + 360 / 2 = 270 and 640
    // / 2 = 320.
    EXPECT_EQ(w.origin, (Vec2{270, 320}));
}

}  // namespace
}  // namespace eng
