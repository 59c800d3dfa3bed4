// The quality level chosen for the device's memory and its effect on the renderer; the frame rate and
// screen sleep fixed at start-up; the rendering-resolution rules.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/null_backend.h"
#include "engine/render/particle_burst.h"
#include "engine/render/renderer.h"
#include "services/device/mobile_quality_settings.h"
#include "services/device/screen_settings.h"
#include "support/engine_fixture.h"

namespace Tessary::Device {
namespace {

// Checks how the memory size picks a quality level, what that level does to the renderer, and
// which rendering resolution is requested. Device joins an engine harness to a Renderer on a
// NullBackend, loaded with the game's quality levels. Start adds the settings component, fills in
// its fields and runs one frame, after which the choice has been made and can be read from the
// renderer. The resolution rules are plain functions checked from a table, and ScreenSettings is
// called directly on the engine.
struct Device {
    explicit Device(int width = 720, int height = 1280) {
        renderer = h.engine().AddSubsystem<eng::Renderer>(std::make_unique<eng::NullBackend>(width, height));
        renderer->quality().SetLevels(GameQualityLevels());
    }
    MobileQualitySettings* Start(int64_t memoryMb, bool setResolution = false) {
        auto* q = h.engine().CreateObject("MobileQualitySettings")->Add<MobileQualitySettings>();
        // Both fields are set before the frame runs, so the component works with the test's memory
        // size and not the machine's.
        q->memoryMb = memoryMb;
        q->setResolution = setResolution;
        h.Frames(1);
        return q;
    }
    size_t BurstParticles() {
        // A new burst is made per call, and its particles are counted right after Play with no
        // frame in between, so none can have run out. The count therefore shows the quality level
        // in force at that moment: 12 asked for gives 12 at full quality and 6 at LowAndroid.
        auto* burst = h.engine().CreateObject("Burst")->Add<eng::ParticleBurst>();
        burst->count = 12;
        burst->Play();
        return burst->AliveCount();
    }
    eng::test::EngineHarness h;
    eng::Renderer* renderer = nullptr;
};

struct MemoryCase {
    const char* name;
    int64_t memoryMb;
    const char* level;
    size_t particles;
    float artScale;
};
void PrintTo(const MemoryCase& c, std::ostream* os) {
    *os << c.name;
}

class QualityForMemory : public ::testing::TestWithParam<MemoryCase> {};

TEST_P(QualityForMemory, ChoosesTheLevelAndTheRendererSpendsAccordingly) {
    Device d;
    // Measured before Start, so that a later 6 can be put down to the chosen level and not to the
    // burst itself.
    EXPECT_EQ(d.BurstParticles(), 12u) << "full quality before a level is chosen";
    d.Start(GetParam().memoryMb);
    EXPECT_EQ(d.renderer->quality().Current().name, GetParam().level);
    EXPECT_EQ(d.BurstParticles(), GetParam().particles);
    EXPECT_EQ(d.renderer->art().ResolutionScale(), GetParam().artScale);
}

// The limit belongs to the low level: 1536 MB still gives LowAndroid with half the particles and
// half the art scale, and 1537 MB gives HighAndroid with both in full.
INSTANTIATE_TEST_SUITE_P(Device, QualityForMemory,
                         ::testing::Values(MemoryCase{"Small512", 512, "LowAndroid", 6, 0.5f},
                                           MemoryCase{"Exactly1536IsLowEnd", 1536, "LowAndroid", 6, 0.5f},
                                           MemoryCase{"Just1537IsHighEnd", 1537, "HighAndroid", 12, 1.0f},
                                           MemoryCase{"Large16G", 16384, "HighAndroid", 12, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MobileQualitySettings, WithoutTheNamedLevelTheQualityStaysAsItIs) {
    Device d;
    // This replaces the list set by Device with one that has neither LowAndroid nor HighAndroid.
    // 512 MB asks for LowAndroid, which is not found, so the level and its 12 particles stay.
    d.renderer->quality().SetLevels({{"Only", 1.0f, 1.0f}});
    d.Start(512);
    EXPECT_EQ(d.renderer->quality().Current().name, "Only");
    EXPECT_EQ(d.BurstParticles(), 12u);
}

TEST(MobileQualitySettings, WithSetResolutionOffTheResolutionIsNeverChanged) {
    Device d(1920, 1080);
    EXPECT_FALSE(d.Start(512)->RequestedResolution());
}

TEST(MobileQualitySettings, WithSetResolutionOnThe43RuleFollowsThe169Rule) {
    Device d(1920, 1080);
    // Both rules run in one frame. At 512 MB the 16:9 rule asks for 960 x 540, then the 4:3 rule
    // asks for 1920 x 1080, and the later request is the one kept. The first can be seen only in
    // the log.
    MobileQualitySettings* q = d.Start(512, true);
    ASSERT_TRUE(q->RequestedResolution());
    EXPECT_EQ(*q->RequestedResolution(), (ScreenSize{1920, 1080}))
        << "the 4:3 rule asks for the current size again in the same frame";
    EXPECT_TRUE(d.h.log().Contains("rendering resolution requested: 960 x 540", eng::LogLevel::Info));
    EXPECT_TRUE(d.h.log().Contains("w: 1920, h: 1080", eng::LogLevel::Info));
}

TEST(ResolutionRules, TheTablesForEachScreenAndMemory) {
    struct Case {
        ScreenSize screen;
        int64_t memory;
        // Empty when the 16:9 rule has no request to make. The 4:3 rule has no such answer: it
        // returns the screen's own size where it changes nothing.
        std::optional<ScreenSize> wide;
        ScreenSize fourThree;
    };
    // The rows sit on both sides of each memory limit: 1536 for a width of 1920, 2500 for 1280 and
    // 1500 for 960. The limit itself already gets the larger size, unlike the quality level, where
    // 1536 is still low. The 4:3 screen goes to half (1024 x 768) or three quarters (1536 x 1152),
    // and the portrait screen matches neither rule.
    const Case cases[] = {
        {{1920, 1080}, 1535, ScreenSize{960, 540}, {1920, 1080}},
        {{1920, 1080}, 1536, ScreenSize{1440, 810}, {1920, 1080}},
        {{1280, 720}, 2500, ScreenSize{960, 540}, {1280, 720}},
        {{1280, 720}, 2499, ScreenSize{640, 360}, {1280, 720}},
        {{960, 540}, 1500, ScreenSize{720, 405}, {960, 540}},
        {{960, 540}, 1499, ScreenSize{640, 360}, {960, 540}},
        {{2048, 1536}, 1535, std::nullopt, {1024, 768}},
        {{2048, 1536}, 1536, std::nullopt, {1536, 1152}},
        {{720, 1280}, 4096, std::nullopt, {720, 1280}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height) + " at " +
                     std::to_string(c.memory) + " MB");
        EXPECT_EQ(Resolution16x9(c.screen, c.memory, 1536), c.wide);
        EXPECT_EQ(Resolution4x3(c.screen, c.memory, 1536), c.fourThree);
    }
}

TEST(ScreenSettings, TheScreenNeverSleepsAtSixtyFramesWithVSync) {
    Device d;
    // Starts from values that all differ from the expected ones, so the checks cannot pass on
    // defaults.
    d.renderer->display = {30, 0, false};
    ScreenSettings::SetFrameRateAndSleep(d.h.engine());
    EXPECT_TRUE(d.renderer->display.screenNeverSleeps);
    EXPECT_EQ(d.renderer->display.targetFrameRate, 60);
    EXPECT_EQ(d.renderer->display.vSyncCount, 1);
}

}  // namespace
}  // namespace Tessary::Device
