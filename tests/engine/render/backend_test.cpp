// The backends: sizes, bad arguments, reading pixels back and the window under SDL's dummy video driver.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/log.h"
#include "engine/render/software_backend.h"
#include "engine/render/window_backend.h"

namespace eng {
namespace {

TEST(SoftwareBackendTest, RefusesBadSizesWithAnError) {
    for (auto [w, h] : {std::pair{0, 10}, std::pair{10, -1}, std::pair{100000, 10}}) {
        LogCapture log;
        EXPECT_EQ(SoftwareBackend::Create(w, h), nullptr) << w << "x" << h;
        EXPECT_EQ(log.Lines().size(), 1u);
    }
}

TEST(SoftwareBackendTest, ClearsFillsBlendsAndClips) {
    auto b = SoftwareBackend::Create(20, 10);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Width(), 20);
    EXPECT_EQ(b->Height(), 10);
    b->BeginFrame(Color::Hex(0x102030));
    b->FillRect({0, 0, 10, 10}, Color::Hex(0xFF0000));
    b->FillRect({10, 0, 10, 10}, Color::Hex(0xFFFFFF, 0.5f));
    IntRect clip{0, 0, 5, 10};
    b->SetClip(&clip);
    b->FillRect({0, 0, 20, 10}, Color::Hex(0x00FF00));
    b->EndFrame();
    EXPECT_EQ(b->ReadPixel(2, 5), (Rgba{0, 255, 0, 255}));  // inside the clip
    EXPECT_EQ(b->ReadPixel(7, 5), (Rgba{255, 0, 0, 255}));  // clipped away
    Rgba half = b->ReadPixel(15, 5);                        // white at half over the clear colour
    EXPECT_NEAR(half.r, (0x10 + 255) / 2, 2);
    EXPECT_NEAR(half.b, (0x30 + 255) / 2, 2);
    EXPECT_EQ(b->ReadPixel(-1, 0), Rgba{});
    EXPECT_EQ(b->Stats().rects, 3);
}

TEST(SoftwareBackendTest, SavingToAMissingFolderFailsWithAnError) {
    auto b = SoftwareBackend::Create(4, 4);
    ASSERT_NE(b, nullptr);
    LogCapture log;
    EXPECT_FALSE(b->SavePng("/nonexistent-folder/shot.png"));
    EXPECT_TRUE(log.Contains("shot.png"));
}

TEST(WindowBackendTest, OpensAndPresentsUnderTheDummyDriver) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!driver || std::string(driver) != "dummy")
        GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy (set by CTest)";
    auto w = WindowBackend::Create("Pomelia test", 90, 160);
    ASSERT_NE(w, nullptr);
    EXPECT_NE(w->Window(), nullptr);
    EXPECT_GT(w->Width(), 0);
    w->BeginFrame(Color::Black());
    w->FillRect({0, 0, 10, 10}, Color::White());
    w->EndFrame();
    EXPECT_EQ(w->Stats().rects, 1);
    LogCapture log;
    EXPECT_EQ(WindowBackend::Create("bad", 0, 0), nullptr);
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
}  // namespace eng
