#include "render_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace eng::test {

Hsv ToHsv(Rgba p) {
    float r = p.r / 255.0f, g = p.g / 255.0f, b = p.b / 255.0f;
    float mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
    Hsv out;
    out.value = mx;
    out.saturation = mx > 0 ? d / mx : 0;
    if (d <= 0) return out;
    float h = mx == r ? std::fmod((g - b) / d, 6.0f) : mx == g ? (b - r) / d + 2 : (r - g) / d + 4;
    out.hue = h * 60.0f;
    if (out.hue < 0) out.hue += 360.0f;
    return out;
}

std::string ColorFamily(Rgba p) {
    Hsv c = ToHsv(p);
    if (c.saturation < 0.3f || c.value < 0.2f) return "grey";
    struct Family {
        const char* name;
        float hue;
    };
    static constexpr Family kFamilies[] = {{"red", 2},     {"orange", 28}, {"yellow", 50},
                                           {"green", 118}, {"blue", 210},  {"violet", 275}};
    const char* best = "grey";
    float bestDistance = 1e9f;
    for (const Family& f : kFamilies) {
        float d = std::fabs(c.hue - f.hue);
        d = std::min(d, 360.0f - d);
        if (d < bestDistance) {
            bestDistance = d;
            best = f.name;
        }
    }
    return best;
}

bool Near(Rgba a, Rgba b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

Rgba ToRgba(uint32_t rgb) {
    return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), 255};
}

void RenderTest::MakeRenderer(int width, int height, float orthoSize) {
    auto backend = SoftwareBackend::Create(width, height);
    ASSERT_NE(backend, nullptr);
    backend_ = backend.get();
    renderer_ = engine().AddSubsystem<Renderer>(std::move(backend));
    Object* cam = engine().CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    camera_ = cam->Add<Camera>();
    camera_->orthographicSize = orthoSize;
    camera_->background = Color::Hex(kTestBackground);
}

SoftwareBackend& RenderTest::DrawFrame() {
    Frames(1);
    return *backend_;
}

Rgba RenderTest::PixelAtWorld(Vec2 world) {
    Vec2 s = ToScreen(world);
    return backend_->ReadPixel(static_cast<int>(s.x), static_cast<int>(s.y));
}

std::string RenderTest::SaveScreenshot(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / "pomelia-render";
    std::filesystem::create_directories(dir);
    std::string path = (dir / (name + ".png")).string();
    EXPECT_TRUE(backend_->SavePng(path));
    return path;
}

}  // namespace eng::test
