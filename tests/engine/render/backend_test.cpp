// The backends: sizes, bad arguments, reading pixels back and the window under SDL's dummy video driver.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "engine/base/log.h"
#include "engine/render/software_backend.h"
#include "engine/render/window_backend.h"

namespace eng {
namespace {

// The tests drive the software and window backends directly: create one, draw a frame of
// rectangles, then read back pixels and counters. Failed calls are checked by their return value
// and by what a LogCapture collects while it is in scope. The window tests run only under SDL's
// dummy driver and are skipped otherwise, so they never open a real window.
TEST(SoftwareBackendTest, RefusesBadSizesWithAnError) {
    for (auto [w, h] : {std::pair{0, 10}, std::pair{10, -1}, std::pair{100000, 10}}) {
        // A fresh capture for each size keeps the count at one line per refusal.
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
    // The green covers the whole target but may only land where x < 5, so the red at x = 7 and the
    // blend at x = 15 must survive it.
    b->FillRect({0, 0, 20, 10}, Color::Hex(0x00FF00));
    b->EndFrame();
    EXPECT_EQ(b->ReadPixel(2, 5), (Rgba{0, 255, 0, 255}));  // inside the clip
    EXPECT_EQ(b->ReadPixel(7, 5), (Rgba{255, 0, 0, 255}));  // clipped away
    Rgba half = b->ReadPixel(15, 5);                        // white at half over the clear colour
    // Red blends to (16 + 255) / 2 = 135 and blue to (48 + 255) / 2 = 151; the tolerance of 2
    // allows for rounding.
    EXPECT_NEAR(half.r, (0x10 + 255) / 2, 2);
    EXPECT_NEAR(half.b, (0x30 + 255) / 2, 2);
    // Reading outside the target gives a default Rgba instead of touching memory beyond the
    // pixels.
    EXPECT_EQ(b->ReadPixel(-1, 0), Rgba{});
    // The clipped fill counts as one rectangle like the others, and the clear in BeginFrame is not
    // counted.
    EXPECT_EQ(b->Stats().rects, 3);
}

TEST(SoftwareBackendTest, SavingToAMissingFolderFailsWithAnError) {
    auto b = SoftwareBackend::Create(4, 4);
    ASSERT_NE(b, nullptr);
    // Started after Create so that it holds only what saving logs.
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

// Drawn in software, a window keeps its pixels between frames: a frame may clear and redraw only some
// areas and show just those; everything else stays as the last frame left it.
TEST(WindowBackendTest, DrawnInSoftwareTheWindowKeepsWhatAPartialFrameDoesNotRedraw) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!driver || std::string(driver) != "dummy")
        GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy (set by CTest)";
    auto w = WindowBackend::Create("Pomelia test", 90, 160);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->Software()) << "the dummy driver has no accelerated renderer";
    EXPECT_TRUE(w->KeepsPixels());
    const Color clear = Color::Hex(0x102030);
    w->BeginFrame(clear);
    w->FillRect({0, 0, 90, 160}, Color::Hex(0xC02010));
    w->EndFrame();
    IntRect area{10, 10, 20, 20};
    // BeginFrame is left out on purpose, because this frame must build on the last one: only the
    // area gets the clear colour back.
    w->ClearArea(area, clear);
    w->FillRect({15, 15, 5, 5}, Color::White());
    w->SetClip(nullptr);
    // Only the listed area is presented, so the pixels outside it have to come from the earlier
    // frame.
    w->EndFrameAreas(&area, 1);
    SDL_Surface* s = SDL_GetWindowSurface(w->Window());
    ASSERT_NE(s, nullptr);
    auto pixel = [s](int x, int y) {
        // Rows are stepped by the pitch in bytes, which can be larger than width times pixel size.
        const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
        // Starts at zero so that bytes a narrower pixel format does not fill stay zero.
        uint32_t value = 0;
        std::memcpy(&value, row + static_cast<size_t>(x) * s->format->BytesPerPixel,
                    s->format->BytesPerPixel);
        uint8_t r = 0, g = 0, b = 0;
        SDL_GetRGB(value, s->format, &r, &g, &b);
        return static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 | b;
    };
    EXPECT_EQ(pixel(5, 5), 0xC02010u) << "outside the area: the last frame's pixel";
    EXPECT_EQ(pixel(40, 100), 0xC02010u);
    // The area spans 10 to 29 on both axes and the white square 15 to 19, so (12, 12) is cleared
    // only and (16, 16) is painted over.
    EXPECT_EQ(pixel(12, 12), 0x102030u) << "inside the area: cleared";
    EXPECT_EQ(pixel(16, 16), 0xFFFFFFu) << "inside the area: redrawn";
}

}  // namespace
}  // namespace eng
