// Quality levels: what a level makes the renderer spend (particles per burst, art resolution).

#include "engine/render/quality_settings.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/log.h"
#include "engine/render/art_cache.h"
#include "engine/render/software_backend.h"

namespace eng {
namespace {

TEST(QualitySettings, ALevelScalesBurstsAndKeepsAtLeastOneParticle) {
    QualitySettings q;
    EXPECT_EQ(q.Current().name, "Default");
    q.SetLevels({{"High", 1.0f, 1.0f}, {"Low", 0.5f, 0.5f}, {"Broken", std::nanf(""), -3.0f}});
    EXPECT_EQ(q.Current().name, "High") << "the first level holds until one is chosen";
    EXPECT_EQ(q.ParticleCount(12), 12);
    ASSERT_TRUE(q.SetLevel(q.IndexOf("Low")));
    EXPECT_EQ(q.ParticleCount(12), 6);
    EXPECT_EQ(q.ParticleCount(1), 1) << "a burst never vanishes";
    EXPECT_EQ(q.ParticleCount(0), 0);
    ASSERT_TRUE(q.SetLevel(q.IndexOf("Broken")));
    EXPECT_EQ(q.Current().particleScale, 1.0f) << "a scale that is no number counts as full";
    EXPECT_EQ(q.Current().artScale, 0.25f);
    EXPECT_FALSE(q.SetLevel(7));
    EXPECT_EQ(q.IndexOf("Missing"), -1);
}

TEST(QualitySettings, ALowerArtResolutionRasterisesSmallerTextures) {
    LogCapture log;
    auto backend = SoftwareBackend::Create(64, 64);
    ArtCache cache(*backend);
    EXPECT_EQ(cache.Get("ball_red", 60)->Width(), 64);
    cache.SetResolutionScale(0.5f);
    EXPECT_EQ(cache.TextureCount(), 0u) << "a change drops the textures made at the old resolution";
    EXPECT_EQ(cache.Get("ball_red", 60)->Width(), 32);
    cache.SetResolutionScale(7.0f);
    EXPECT_EQ(cache.ResolutionScale(), 1.0f) << "out of range gives full resolution";
    EXPECT_EQ(cache.Get("ball_red", 60)->Width(), 64);
}

}  // namespace
}  // namespace eng
