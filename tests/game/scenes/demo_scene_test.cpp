// The whole game engine off-screen: the demo scene draws its bubbles and its button answers a click.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/software_backend.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/game_app.h"

namespace pomelia {
namespace {

TEST(DemoScene, DrawsBubblesAndItsButtonClicksThroughThePointer) {
    AppOptions o;
    o.manualClock = true;
    o.target = RenderTarget::Offscreen;
    o.audio = false;
    o.seed = 3;
    auto engine = CreateGameEngine(o);
    ASSERT_TRUE(engine->LoadScene("demo"));
    for (int i = 0; i < 3; ++i) engine->Frame(1.0 / 60);

    auto* sw = engine->Get<eng::Renderer>()->BackendAs<eng::SoftwareBackend>();
    ASSERT_NE(sw, nullptr);
    // The red bubble sits third in the top row: its centre is clearly red.
    eng::Object* red = engine->Find("ball_red");
    ASSERT_NE(red, nullptr);
    eng::Vec2 px = engine->Get<eng::Renderer>()->LastView().WorldToScreen(red->Position());
    eng::Rgba c = sw->ReadPixel(static_cast<int>(px.x), static_cast<int>(px.y) + 6);
    EXPECT_GT(c.r, 150);
    EXPECT_LT(c.g, 90);

    eng::Object* button = engine->Find("PlayButton");
    ASSERT_NE(button, nullptr);
    eng::Rect r = button->Get<eng::RectTransform>()->ScreenRect();
    eng::Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
    auto* input = engine->Get<eng::Input>();
    input->PushPointerDown(centre);
    engine->Frame(1.0 / 60);
    EXPECT_TRUE(input->PointerOverWidget());
    input->PushPointerUp(centre);
    engine->Frame(1.0 / 60);
    engine->Frame(1.0 / 60);
    EXPECT_EQ(button->Find("Label")->Get<eng::Text>()->text, "Played 1");
}

}  // namespace
}  // namespace pomelia
