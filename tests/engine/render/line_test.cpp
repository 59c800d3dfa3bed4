// Textured lines: the quads cover the path, the texture repeats along it and scrolls with its offset.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/line_geometry.h"
#include "engine/render/line_renderer.h"
#include "render_fixture.h"

namespace eng::test {
namespace {

TEST(LineGeometry, CutsTheLineIntoOneQuadPerRepeat) {
    std::vector<Vertex> v;
    std::vector<int> idx;
    const Vec2 pts[] = {{0, 0}, {100, 0}};
    BuildLineGeometry(pts, 10, 20, 0, Color::White(), v, idx);
    ASSERT_EQ(v.size(), 5u * 4u);
    EXPECT_EQ(idx.size(), 5u * 6u);
    for (const Vertex& vx : v) {
        // As a quad never spans more than one repeat, u stays within 0 to 1 and the texture need
        // not wrap.
        EXPECT_GE(vx.uv.x, -1e-4f);
        EXPECT_LE(vx.uv.x, 1.0f + 1e-4f);
        EXPECT_NEAR(std::fabs(vx.position.y), 5.0f, 1e-4f);  // half the width either side
    }
    // Half a repeat of offset: the first piece starts half-way into the texture.
    v.clear();
    idx.clear();
    BuildLineGeometry(pts, 10, 20, 0.5f, Color::White(), v, idx);
    // The offset splits one repeat over both ends: a piece of 10, four of 20 and a last one of 10
    // make six.
    ASSERT_EQ(v.size(), 6u * 4u);
    EXPECT_NEAR(v[0].uv.x, 0.5f, 1e-4f);
    EXPECT_NEAR(v[1].position.x, 10.0f, 1e-3f);
}

TEST(LineGeometry, DegenerateInputAddsNothingAndTinyTilesAreCapped) {
    std::vector<Vertex> v;
    std::vector<int> idx;
    const Vec2 one[] = {{0, 0}};
    // Neither a single point nor, below, a width of zero has any area to draw.
    BuildLineGeometry(one, 10, 20, 0, Color::White(), v, idx);
    const Vec2 two[] = {{0, 0}, {50, 50}};
    BuildLineGeometry(two, 0, 20, 0, Color::White(), v, idx);
    EXPECT_TRUE(v.empty());
    // The line is about 70.7 long, so repeats of 1e-6 would ask for some 70 million quads without
    // the cap.
    BuildLineGeometry(two, 4, 1e-6f, 0, Color::White(), v, idx);
    EXPECT_LE(v.size(), static_cast<size_t>(kMaxLinePieces + 1) * 4);
}

class LinePixels : public RenderTest {};

TEST_F(LinePixels, AFlatLineCoversItsPathAndNothingElse) {
    MakeRenderer(270, 480, 5.0f);
    auto* line = engine().CreateObject("Line")->Add<LineRenderer>();
    line->points = {{-2, -3}, {2, -3}, {2, 3}};
    line->width = 0.2f;
    line->color = Color::Hex(0xFFFFFF);
    DrawFrame();
    SaveScreenshot("line_flat");
    Rgba bg = ToRgba(kTestBackground);
    // Ten samples from 0.05 to 0.95 keep clear of the line's ends and of the corner where the two
    // legs meet.
    for (float t = 0.05f; t < 1.0f; t += 0.1f) {
        EXPECT_TRUE(Near(PixelAtWorld({-2 + 4 * t, -3}), {255, 255, 255, 255}, 8)) << t;
        EXPECT_TRUE(Near(PixelAtWorld({2, -3 + 6 * t}), {255, 255, 255, 255}, 8)) << t;
        // The line reaches 0.1 to either side of its path, so 0.4 away must show plain background.
        EXPECT_TRUE(Near(PixelAtWorld({-2 + 4 * t, -2.6f}), bg)) << t;
        EXPECT_TRUE(Near(PixelAtWorld({1.6f, -3 + 6 * t}), bg)) << t;
    }
}

TEST_F(LinePixels, DotsSitAtRepeatCentresAndMoveWithTheOffset) {
    MakeRenderer(270, 480, 5.0f);
    auto* line = engine().CreateObject("Aim")->Add<LineRenderer>();
    line->points = {{-2.5f, 0}, {2.5f, 0}};
    line->width = 0.5f;
    line->art = "aim_dot";
    line->color = Color::Hex(0xFFFFFF);
    DrawFrame();
    SaveScreenshot("line_dots");
    Rgba bg = ToRgba(kTestBackground);
    // Repeats are 0.5 long from x = -2.5: dot centres at -2.25, -1.75, …; gaps at -2.0, -1.5, …
    for (int k = 1; k < 9; ++k) {
        EXPECT_GT(PixelAtWorld({-2.25f + 0.5f * k, 0}).r, 230) << k;
        EXPECT_TRUE(Near(PixelAtWorld({-2.0f + 0.5f * k, 0}), bg, 10)) << k;
    }
    line->textureOffset = 0.5f;  // half a repeat forwards: dots move to where the gaps were
    DrawFrame();
    // Dots and gaps have traded places, so the two sets of positions are the same as above with
    // the expectations swapped.
    for (int k = 1; k < 8; ++k) {
        EXPECT_GT(PixelAtWorld({-2.0f + 0.5f * k, 0}).r, 230) << k;
        EXPECT_TRUE(Near(PixelAtWorld({-2.25f + 0.5f * k, 0}), bg, 10)) << k;
    }
}

}  // namespace
}  // namespace eng::test
