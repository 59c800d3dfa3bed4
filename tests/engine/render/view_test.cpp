// World ↔ screen conversion, letterboxing and the choice of the main camera.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/view.h"
#include "engine_fixture.h"

namespace eng {
namespace {

// The wanted shape is the largest 9:16 rectangle that fits, centred on the screen.
TEST(Letterbox, FitsThePortraitShapeCentredInAnyScreen) {
    struct Case {
        Vec2 screen;
        Rect expected;
    };
    // On 1280x1280 the height is the limit: 1280 * 9 / 16 = 720 wide, and the spare 560 pixels
    // split into 280 per side. On 720x1600 the width is the limit, leaving 320 spare rows, 160
    // above and 160 below.
    const Case cases[] = {
        {{720, 1280}, {0, 0, 720, 1280}},     // exactly 9:16
        {{1280, 1280}, {280, 0, 720, 1280}},  // too wide: bars left and right
        {{720, 1600}, {0, 160, 720, 1280}},   // too tall: bars above and below
        {{0, 1280}, {0, 0, 0, 0}},            // no screen
    };
    for (const Case& c : cases) {
        Rect r = LetterboxViewport(c.screen, kPortraitAspect);
        EXPECT_NEAR(r.x, c.expected.x, 0.01f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(r.y, c.expected.y, 0.01f);
        EXPECT_NEAR(r.w, c.expected.w, 0.01f);
        EXPECT_NEAR(r.h, c.expected.h, 0.01f);
    }
    // An aspect of 0 asks for no fixed shape, so the full screen size must come back without bars.
    Rect whole = LetterboxViewport({1000, 500}, 0);
    EXPECT_EQ(whole.w, 1000);
    EXPECT_EQ(whole.h, 500);
}

TEST(View, MapsTheCentreAndEdgesAndRoundTrips) {
    View v;
    v.center = {1.5f, -2.0f};
    v.halfHeight = 8.0f;
    v.viewport = LetterboxViewport({1280, 1280}, kPortraitAspect);  // x 280..1000, y 0..1280
    // The viewport's 1280 rows show 2 * 8 = 16 world units, hence 80 pixels per unit.
    EXPECT_FLOAT_EQ(v.PixelsPerUnit(), 80.0f);
    Vec2 c = v.WorldToScreen(v.center);
    EXPECT_FLOAT_EQ(c.x, 640.0f);
    EXPECT_FLOAT_EQ(c.y, 640.0f);
    // The top edge lies at -2 + 8 = 6, which must land on row 0.
    Vec2 top = v.WorldToScreen({1.5f, 6.0f});  // y up in the world is up on screen
    EXPECT_FLOAT_EQ(top.y, 0.0f);
    // 720 pixels / 80 = 9 units across, so the left edge is 4.5 units from the centre.
    Vec2 left = v.ScreenToWorld({280, 640});
    EXPECT_NEAR(left.x, 1.5f - 4.5f, 1e-5f);

    // Some of these points lie far outside the view; they must convert without being clamped to
    // it.
    for (Vec2 p : {Vec2{0, 0}, Vec2{-3.3f, 7.9f}, Vec2{100, -250}, Vec2{4.5f, -10}}) {
        Vec2 back = v.ScreenToWorld(v.WorldToScreen(p));
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
    }
    Rect bounds = v.WorldBounds();
    EXPECT_NEAR(bounds.x, -3.0f, 1e-4f);
    EXPECT_NEAR(bounds.h, 16.0f, 1e-4f);
}

class CameraTest : public test::EngineTest {};

// The untagged camera is created first, so picking by creation order alone would fail the first
// choice below.
TEST_F(CameraTest, MainPrefersTheTaggedActiveCamera) {
    EXPECT_EQ(Camera::Main(engine()), nullptr);
    Object* a = engine().CreateObject("A");
    Camera* first = a->Add<Camera>();
    Object* b = engine().CreateObject("B");
    b->SetTag("MainCamera");
    Camera* tagged = b->Add<Camera>();
    EXPECT_EQ(Camera::Main(engine()), tagged);
    // A camera drops out either through its inactive object, as here, or through its own enabled
    // flag, as further down.
    b->SetActive(false);
    EXPECT_EQ(Camera::Main(engine()), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(engine()), nullptr);
}

TEST_F(CameraTest, ConvertsThroughItsObjectPositionAndSize) {
    Object* o = engine().CreateObject("Cam");
    o->SetPosition({0, 3});
    Camera* cam = o->Add<Camera>();
    // The size is half the visible height: 12.8 units over 1280 rows gives 100 pixels per unit.
    // The top-right corner is then 3.6 right of and 6.4 above the camera at (0, 3), at (3.6, 9.4).
    cam->orthographicSize = 6.4f;
    Vec2 screen{720, 1280};
    Vec2 s = cam->WorldToScreen({0, 3}, screen);
    EXPECT_FLOAT_EQ(s.x, 360);
    EXPECT_FLOAT_EQ(s.y, 640);
    Vec2 w = cam->ScreenToWorld({720, 0}, screen);  // top-right corner
    EXPECT_NEAR(w.x, 3.6f, 1e-4f);
    EXPECT_NEAR(w.y, 9.4f, 1e-4f);
    for (Vec2 p : {Vec2{10, 20}, Vec2{700, 1200}, Vec2{360, 1}}) {
        Vec2 back = cam->WorldToScreen(cam->ScreenToWorld(p, screen), screen);
        EXPECT_NEAR(back.x, p.x, 1e-2f);
        EXPECT_NEAR(back.y, p.y, 1e-2f);
    }
}

}  // namespace
}  // namespace eng
