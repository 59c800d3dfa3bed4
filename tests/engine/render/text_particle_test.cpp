// Text textures are made once per look and reused; particle bursts live, fall and fade on game time.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/null_backend.h"
#include "engine/render/particle_burst.h"
#include "engine/render/text_renderer.h"
#include "render_fixture.h"

namespace eng::test {
namespace {

class TextCacheTest : public RenderTest {};

TEST_F(TextCacheTest, TextIsRenderedAgainOnlyWhenItChanges) {
    MakeRenderer();
    auto* t = engine().CreateObject("Moves")->Add<TextRenderer>("Moves: 25", 0.5f);
    t->style.outlineWidth = 0.05f;
    TextCache& cache = renderer_->text();
    Frames(3);
    EXPECT_EQ(cache.RenderCount(), 1u);
    t->text = "Moves: 24";
    Frames(2);
    EXPECT_EQ(cache.RenderCount(), 2u);
    t->style.color = Color::Hex(0xFFD21F);
    Frames(1);
    EXPECT_EQ(cache.RenderCount(), 3u);
    t->style.color.a = 0.5f;  // opacity is a tint, not a new texture
    Frames(1);
    EXPECT_EQ(cache.RenderCount(), 3u);
    Frames(static_cast<int>(TextCache::kKeepFrames) + 2);
    EXPECT_EQ(cache.Size(), 1u);  // the texture no longer drawn was dropped
}

TEST(TextMeasure, GrowsWithLengthSizeAndLines) {
    NullBackend backend;
    TextCache cache(backend);
    TextStyle s;
    s.size = 30;
    Vec2 one = cache.Measure("12", s), two = cache.Measure("1234", s);
    ASSERT_GT(one.x, 0);
    EXPECT_GT(two.x, one.x * 1.5f);
    Vec2 lines = cache.Measure("12\n34", s);
    EXPECT_GT(lines.y, one.y * 1.5f);
    s.outlineWidth = 3;
    EXPECT_NEAR(cache.Measure("12", s).x, one.x + 6, 0.5f);
    EXPECT_EQ(cache.Get("12", s), nullptr);  // the null backend renders nothing
}

namespace {

// Every pixel of `texture` drawn alone at the top-left of a cleared `backend`.
std::vector<Rgba> DrawnPixels(SoftwareBackend& backend, const Texture& texture) {
    backend.BeginFrame(Color::Black());
    SpriteDraw d;
    d.dst = {0, 0, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
    backend.DrawSprite(texture, d);
    backend.EndFrame();
    std::vector<Rgba> pixels;
    for (int y = 0; y < texture.Height(); ++y)
        for (int x = 0; x < texture.Width(); ++x) pixels.push_back(backend.ReadPixel(x, y));
    return pixels;
}

}  // namespace

// Each face has one font that switches size and outline as texts ask: a text rendered after others of
// other sizes and outlines comes out exactly as it does from a fresh cache (a switch that left the
// previous size's glyphs or outline in use would show here).
TEST(TextCacheFonts, SizeAndOutlineSwitchesRenderTheSamePixels) {
    auto backend = SoftwareBackend::Create(400, 200);
    ASSERT_NE(backend, nullptr);
    TextStyle target;
    target.size = 30;
    target.outlineWidth = 3;
    target.color = Color::Hex(0xFFD84A);
    target.outlineColor = Color::Hex(0x5A2A00);
    TextCache fresh(*backend);
    TexturePtr expected = fresh.Get("Score 1230\nLevel 7", target);
    ASSERT_NE(expected, nullptr);
    const std::vector<Rgba> expectedPixels = DrawnPixels(*backend, *expected);

    TextCache used(*backend);
    for (float size : {18.0f, 44.0f, 30.0f}) {
        for (float outline : {0.0f, 4.0f}) {
            TextStyle other = target;
            other.size = size;
            other.outlineWidth = outline;
            ASSERT_NE(used.Get("Lucky wheel", other), nullptr);
            TextStyle regular = other;
            regular.face = FontFace::Regular;
            ASSERT_NE(used.Get("Spin!", regular), nullptr);
        }
    }
    used.Measure("Ends in", target);
    TexturePtr got = used.Get("Score 1230\nLevel 7", target);
    ASSERT_NE(got, nullptr);
    ASSERT_EQ(got->Width(), expected->Width());
    ASSERT_EQ(got->Height(), expected->Height());
    EXPECT_TRUE(DrawnPixels(*backend, *got) == expectedPixels);
}

class Particles : public EngineTest {};

TEST_F(Particles, ABurstFliesFallsAndEndsAfterItsLifetime) {
    engine().AddSubsystem<Renderer>(std::make_unique<NullBackend>());
    engine().CreateObject("Cam")->Add<Camera>();
    Object* o = engine().CreateObject("Pop");
    o->SetPosition({1, 2});
    auto* burst = o->Add<ParticleBurst>();
    burst->count = 20;
    burst->lifetime = 0.5f;
    burst->speedMin = burst->speedMax = 0;
    burst->gravity = 10;
    Frames(1);
    EXPECT_FALSE(burst->IsPlaying());
    burst->Play();
    EXPECT_EQ(burst->AliveCount(), 20u);
    Advance(0.25);
    EXPECT_EQ(burst->AliveCount(), 20u);
    EXPECT_GT(engine().Get<Renderer>()->backend().Stats().sprites, 0);
    Advance(0.3);
    EXPECT_EQ(burst->AliveCount(), 0u);
}

}  // namespace
}  // namespace eng::test
