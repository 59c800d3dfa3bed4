#pragma once
// Rendering tests: an engine with a Renderer drawing off-screen, a camera, and pixel helpers.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/software_backend.h"
#include "engine_fixture.h"

namespace eng::test {

// The background of the test camera, far from every bubble colour.
inline constexpr uint32_t kTestBackground = 0x202830;

// Hue in degrees (0..360) and saturation (0..1) of a pixel.
struct Hsv {
    float hue = 0, saturation = 0, value = 0;
};
Hsv ToHsv(Rgba p);
// The bubble colour family a pixel belongs to: the nearest of the six bubble hues ("red", "orange",
// "yellow", "green", "blue", "violet"), or "grey" for a pixel with little colour.
std::string ColorFamily(Rgba p);
// True when every channel of `a` and `b` differs by at most `tolerance`.
bool Near(Rgba a, Rgba b, int tolerance = 3);
Rgba ToRgba(uint32_t rgb);

class RenderTest : public EngineTest {
protected:
    // A width × height off-screen target (9:16 by default, so the viewport is the whole target) and a
    // camera at the origin showing `orthoSize` world units above and below its centre.
    void MakeRenderer(int width = 270, int height = 480, float orthoSize = 5.0f);
    // Runs one frame and returns the backend.
    SoftwareBackend& DrawFrame();
    Rgba PixelAtWorld(Vec2 world);
    Rgba Pixel(int x, int y) { return backend_->ReadPixel(x, y); }
    Vec2 ToScreen(Vec2 world) { return camera_->WorldToScreen(world, renderer_->ScreenSize()); }
    // Saves the last frame as <temp>/pomelia-render/<name>.png (for looking at; never committed).
    std::string SaveScreenshot(const std::string& name);

    Renderer* renderer_ = nullptr;
    SoftwareBackend* backend_ = nullptr;
    Camera* camera_ = nullptr;
};

}  // namespace eng::test
