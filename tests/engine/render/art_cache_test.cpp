// Art is rasterised per size bucket and cached; a missing name is reported once and drawn as a placeholder.
#include <gtest/gtest.h>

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
