// What is drawn on top: sorting order first, creation order among equals, overlays over the world;
// hidden, disabled and inactive drawables are skipped.
#include <gtest/gtest.h>

#include "engine/render/null_backend.h"
#include "engine/render/render_context.h"
#include "engine/render/sprite_renderer.h"
#include "render_fixture.h"

namespace eng::test {
namespace {

// Covers the whole target with one colour.
class Cover : public Drawable {
public:
    explicit Cover(Color c) : color(c) {}
    Color color;
    void Draw(RenderContext& ctx) override {
        ctx.FillRect({0, 0, ctx.ScreenSize().x, ctx.ScreenSize().y}, color);
    }
};

class Sorting : public RenderTest {};

TEST_F(Sorting, OrderThenCreationDecidesWhichBubbleIsOnTop) {
    struct Case {
        int redOrder, blueOrder;
        bool redCreatedFirst;
        const char* top;
    };
    const Case cases[] = {
        {1, 0, true, "red"},  {1, 0, false, "red"}, {0, 1, true, "blue"},
        {0, 0, true, "blue"}, {0, 0, false, "red"}, {-5, -6, true, "red"},
    };
    MakeRenderer();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.redOrder << " " << c.blueOrder << " " << c.redCreatedFirst);
        std::vector<Object*> made;
        auto make = [&](const char* art, int order) {
            Object* o = engine().CreateObject(art);
            o->Add<SpriteRenderer>(art, Vec2{2, 2}, order);
            made.push_back(o);
        };
        if (c.redCreatedFirst) {
            make("ball_red", c.redOrder);
            make("ball_blue", c.blueOrder);
        } else {
            make("ball_blue", c.blueOrder);
            make("ball_red", c.redOrder);
        }
        DrawFrame();
        EXPECT_EQ(ColorFamily(PixelAtWorld({0, 0})), c.top);
        for (Object* o : made) engine().Destroy(o);
        Frames(1);
    }
}

TEST_F(Sorting, ScreenOverlaysCoverTheWorldWhateverTheirOrder) {
    MakeRenderer();
    engine().CreateObject("Ball")->Add<SpriteRenderer>("ball_red", Vec2{2, 2}, 100);
    auto* overlay = engine().CreateObject("Overlay")->Add<Cover>(Color::Hex(0x00FF00, 0.5f));
    overlay->space = DrawSpace::Screen;
    overlay->sortingOrder = -100;
    DrawFrame();
    Rgba p = PixelAtWorld({0, 0});
    EXPECT_GT(p.g, 100);  // half-transparent green over the red bubble
    EXPECT_GT(p.r, 60);
}

TEST_F(Sorting, HiddenDisabledAndInactiveDrawablesAreSkipped) {
    auto backend = std::make_unique<NullBackend>();
    NullBackend* null = backend.get();
    Renderer* r = engine().AddSubsystem<Renderer>(std::move(backend));
    engine().CreateObject("Cam")->Add<Camera>();
    auto* shown = engine().CreateObject("Shown")->Add<SpriteRenderer>("ball_red");
    engine().CreateObject("Hidden")->Add<SpriteRenderer>("ball_red")->visible = false;
    engine().CreateObject("Disabled")->Add<SpriteRenderer>("ball_red")->SetEnabled(false);
    Object* parent = engine().CreateObject("Parent");
    parent->CreateChild("Child")->Add<SpriteRenderer>("ball_red");
    parent->SetActive(false);
    Frames(1);
    EXPECT_EQ(r->LastDrawCount(), 1);
    EXPECT_EQ(null->Stats().sprites, 1);
    shown->visible = false;
    Frames(1);
    EXPECT_EQ(null->Stats().sprites, 0);
}

// A component that draws nothing, next to drawables on one object.
class Plain : public Component {};

TEST_F(Sorting, DrawablesAddedAndRemovedNextToOtherComponentsAreCountedRight) {
    auto backend = std::make_unique<NullBackend>();
    NullBackend* null = backend.get();
    Renderer* r = engine().AddSubsystem<Renderer>(std::move(backend));
    engine().CreateObject("Cam")->Add<Camera>();
    Object* o = engine().CreateObject("Mixed");
    o->Add<Plain>();
    auto* first = o->Add<SpriteRenderer>("ball_red");
    o->Add<Plain>();
    o->Add<SpriteRenderer>("ball_blue");
    Frames(1);
    EXPECT_EQ(r->LastDrawCount(), 2);
    engine().Destroy(first);
    Frames(2);
    EXPECT_EQ(r->LastDrawCount(), 1);
    EXPECT_EQ(null->Stats().sprites, 1);
    // A removed drawable leaves no count behind: an object whose only drawable went is skipped, and one
    // added later is seen again.
    Object* lone = engine().CreateObject("Lone");
    auto* only = lone->Add<SpriteRenderer>("ball_red");
    lone->Add<Plain>();
    Frames(1);
    EXPECT_EQ(r->LastDrawCount(), 2);
    engine().Destroy(only);
    Frames(2);
    EXPECT_EQ(r->LastDrawCount(), 1);
    lone->Add<SpriteRenderer>("ball_blue");
    Frames(1);
    EXPECT_EQ(r->LastDrawCount(), 2);
}

TEST_F(Sorting, RootsOfEveryLoadedSceneAndKeptObjectsAreDrawn) {
    auto backend = std::make_unique<NullBackend>();
    Renderer* r = engine().AddSubsystem<Renderer>(std::move(backend));
    engine().RegisterScene("First", [](Engine& e, Scene&) {
        e.CreateObject("Cam")->Add<Camera>();
        e.CreateObject("FirstBall")->Add<SpriteRenderer>("ball_red");
    });
    engine().RegisterScene("Second", [](Engine& e, Scene&) {
        e.CreateObject("SecondBall")->CreateChild("Inner")->Add<SpriteRenderer>("ball_blue");
    });
    engine().LoadScene("First");
    engine().KeepAcrossLoads(engine().CreateObject("KeptBall"));
    engine().Find("KeptBall")->Add<SpriteRenderer>("ball_red");
    engine().LoadScene("Second", LoadMode::Additive);
    Frames(1);
    EXPECT_EQ(r->LastDrawCount(), 3);
    engine().LoadScene("Second");  // the first scene goes, the kept ball stays (no camera: overlays only)
    engine().CreateObject("Cam")->Add<Camera>();
    Frames(1);
    EXPECT_EQ(r->LastDrawCount(), 2);
}

// A drawable that forgets to pop what it pushed must not dim or clip the ones after it.
class Leaky : public Drawable {
public:
    void Draw(RenderContext& ctx) override {
        ctx.PushOpacity(0.0f);
        ctx.PushClip({0, 0, 1, 1});
    }
};

TEST_F(Sorting, UnbalancedPushesAreUndoneAndReported) {
    MakeRenderer();
    engine().CreateObject("Leaky")->Add<Leaky>()->sortingOrder = -1;
    engine().CreateObject("Ball")->Add<SpriteRenderer>("ball_red", Vec2{2, 2});
    DrawFrame();
    EXPECT_EQ(ColorFamily(PixelAtWorld({0, 0})), "red");
    EXPECT_TRUE(log().Contains("pop what you push"));
}

}  // namespace
}  // namespace eng::test
