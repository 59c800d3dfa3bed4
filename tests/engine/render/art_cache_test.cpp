// Art is rasterised per size bucket and cached; a missing name is reported once and drawn as a placeholder.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/render/art_cache.h"
#include "engine/render/null_backend.h"
#include "engine/render/software_backend.h"

namespace eng {
namespace {

TEST(ArtSizeBucket, RoundsUpToHalfOctaveSteps) {
    struct Case {
        float pixels;
        int bucket;
    };
    const Case cases[] = {{-5, 16}, {0, 16},    {16, 16},   {16.5f, 23}, {40, 46},     {46, 46},
                          {47, 64}, {100, 128}, {129, 182}, {700, 725},  {5000, 2048}, {std::nanf(""), 16}};
    for (const Case& c : cases) EXPECT_EQ(ArtSizeBucket(c.pixels), c.bucket) << c.pixels;
}

class ArtCacheTest : public ::testing::Test {
protected:
    std::unique_ptr<SoftwareBackend> backend = SoftwareBackend::Create(64, 64);
    LogCapture log;
};

TEST_F(ArtCacheTest, SameBucketGivesTheSameTextureAndANewBucketANewOne) {
    ArtCache cache(*backend);
    const TexturePtr a = cache.Get("ball_red", 40);
    const TexturePtr b = cache.Get("ball_red", 44);
    const TexturePtr c = cache.Get("ball_red", 60);
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(cache.IsPlaceholder(a));
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(a->Width(), 46);
    EXPECT_EQ(c->Width(), 64);
    EXPECT_EQ(cache.TextureCount(), 2u);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ArtCacheTest, MissingOrBadNamesLogOnceAndGiveThePlaceholder) {
    ArtCache cache(*backend);
    for (const char* name : {"no_such_art", "../CMakeLists", "ball red"}) {
        SCOPED_TRACE(name);
        LogCapture one;
        EXPECT_TRUE(cache.IsPlaceholder(cache.Get(name, 40)));
        EXPECT_TRUE(cache.IsPlaceholder(cache.Get(name, 200)));
        EXPECT_FALSE(cache.Exists(name));
        ASSERT_EQ(one.Lines().size(), 1u);
        EXPECT_NE(one.Lines()[0].find(name), std::string::npos);
    }
    EXPECT_EQ(cache.TextureCount(), 0u);
}

// A scale animation passes through many buckets; once it settles only the size still drawn stays (the
// memory of every size passed through was the bulk of the art held in play).
TEST_F(ArtCacheTest, BucketsNoLongerDrawnAreDroppedButTheLastDrawnOneStays) {
    ArtCache cache(*backend);
    for (float pixels : {40.0f, 60.0f, 120.0f, 250.0f}) ASSERT_NE(cache.Get("panel", pixels), nullptr);
    const TexturePtr settled = cache.Get("panel", 250);
    ASSERT_NE(cache.Get("ball_red", 40), nullptr);  // drawn once, then hidden
    EXPECT_EQ(cache.TextureCount(), 5u);
    for (uint64_t pass = 0; pass <= ArtCache::kKeepPasses + ArtCache::kSweepPasses; ++pass) {
        cache.BeginPass();
        EXPECT_EQ(cache.Get("panel", 250), settled);
    }
    // The settled panel and the hidden ball's only texture stay; the panel's passing sizes went.
    EXPECT_EQ(cache.TextureCount(), 2u);
    ASSERT_NE(cache.Get("ball_red", 40), nullptr);
    EXPECT_EQ(cache.TextureCount(), 2u);
    // A dropped size is made again when it is drawn again.
    EXPECT_EQ(cache.Get("panel", 60)->Width(), 64);
    EXPECT_EQ(cache.TextureCount(), 3u);
}

// A flat square (the dimming behind menus) drawn full-screen is kept small and draws exactly the pixels
// the full-size texture drew.
TEST_F(ArtCacheTest, UniformArtIsKeptSmallAndDrawsTheSamePixels) {
    auto screen = SoftwareBackend::Create(300, 500);
    ASSERT_NE(screen, nullptr);
    ArtCache cache(*screen);
    const TexturePtr dim = cache.Get("dim", 500);
    ASSERT_NE(dim, nullptr);
    EXPECT_FALSE(cache.IsPlaceholder(dim));
    EXPECT_EQ(dim->Width(), ArtCache::kUniformArtPixels);
    EXPECT_EQ(dim->Height(), ArtCache::kUniformArtPixels);
    EXPECT_EQ(cache.Get("dim", 900), dim);
    EXPECT_EQ(cache.TextureCount(), 1u);

    // The full-size texture, as it was made before, drawn the same way.
    std::ifstream in(cache.Folder() + "/dim.svg", std::ios::binary);
    const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    ASSERT_NE(rw, nullptr);
    SDL_Surface* big = IMG_LoadSizedSVG_RW(rw, 512, 512);
    SDL_RWclose(rw);
    ASSERT_NE(big, nullptr);
    const TexturePtr full = screen->CreateTexture(big);
    SDL_FreeSurface(big);
    ASSERT_NE(full, nullptr);
    ASSERT_EQ(full->Width(), 512);
    auto draw = [&](const Texture& t) {
        screen->BeginFrame(Color::Hex(0x40A060));
        SpriteDraw d;
        d.dst = {-3.5f, 7.25f, 301.0f, 480.5f};
        screen->DrawSprite(t, d);
        screen->EndFrame();
        std::vector<Rgba> pixels;
        for (int y = 0; y < 500; y += 7)
            for (int x = 0; x < 300; x += 3) pixels.push_back(screen->ReadPixel(x, y));
        return pixels;
    };
    EXPECT_TRUE(draw(*dim) == draw(*full));
    // Art with any detail keeps its full size.
    EXPECT_EQ(cache.Get("panel", 250)->Width(), 256);
}

TEST(ArtCacheNull, ANullBackendRasterisesNothingButStillReportsMissingArt) {
    LogCapture log;
    NullBackend backend;
    ArtCache cache(backend);
    const TexturePtr t = cache.Get("ball_blue", 100);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Native(), nullptr);
    EXPECT_EQ(t->Width(), 128);
    EXPECT_TRUE(cache.IsPlaceholder(cache.Get("ball_missing", 100)));
    EXPECT_TRUE(log.Contains("ball_missing"));
}

}  // namespace
}  // namespace eng
