// Run-time pixels drawn by a RawImage: uploaded once per picture, at the picture's aspect, and dropped
// from the cache when the picture is gone; bad pixel buffers are refused with a log line.
#include <memory>

#include "engine/render/art_cache.h"
#include "engine/render/null_backend.h"
#include "engine/render/renderer.h"
#include "engine/render/software_backend.h"
#include "engine/ui/raw_image.h"
#include "ui_fixture.h"

namespace eng::test {
namespace {

// 270 × 480 pixels: 0.375 screen pixels per reference pixel.
constexpr float kPx = 0.375f;

bool Near(Rgba a, Rgba b, int tolerance) {
    auto close = [tolerance](int x, int y) { return x - y <= tolerance && y - x <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

// A picture of `w` × `h` pixels: its left half red, its right half blue, fully opaque.
PixelImagePtr TwoColourPicture(int w, int h) {
    auto p = std::make_shared<PixelImage>();
    p->width = w;
    p->height = h;
    p->rgba.resize(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* px = &p->rgba[(static_cast<size_t>(y) * w + x) * 4];
            const bool left = x < w / 2;
            px[0] = left ? 255 : 0;
            px[2] = left ? 0 : 255;
            px[3] = 255;
        }
    return p;
}

class RawImageDraw : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        auto backend = SoftwareBackend::Create(270, 480);
        ASSERT_NE(backend, nullptr);
        backend_ = backend.get();
        renderer_ = engine().AddSubsystem<Renderer>(std::move(backend));
        input_->SetScreenSize(270, 480);
    }
    Rgba At(Vec2 ref) {
        return backend_->ReadPixel(static_cast<int>(ref.x * kPx), static_cast<int>(ref.y * kPx));
    }
    // A 400 × 400 RawImage at the canvas's top-left corner.
    RawImage* Widget(PixelImagePtr picture) {
        Object* o = CreateWidget(Root(), "Icon", RectLayout::Fixed({400, 400}, {0, 0}, {0, 0}), {0, 0});
        auto* image = o->Add<RawImage>();
        image->picture = std::move(picture);
        return image;
    }

    SoftwareBackend* backend_ = nullptr;
    Renderer* renderer_ = nullptr;
};

TEST_F(RawImageDraw, ThePixelsAreDrawnWhereTheWidgetIsAndUploadedOnce) {
    Widget(TwoColourPicture(8, 8));
    Frames(2);
    EXPECT_TRUE(Near(At({100, 200}), {255, 0, 0, 255}, 8));
    EXPECT_TRUE(Near(At({300, 200}), {0, 0, 255, 255}, 8));
    EXPECT_EQ(renderer_->art().PictureCount(), 1u);
    // Outside the widget the background shows.
    EXPECT_FALSE(Near(At({600, 200}), {0, 0, 255, 255}, 40));
}

TEST_F(RawImageDraw, AWidePictureKeepsItsAspectCentredInTheRectangle) {
    Widget(TwoColourPicture(16, 8));  // 400 × 200 drawn, from y = 100 to 300
    Frames(1);
    EXPECT_TRUE(Near(At({100, 200}), {255, 0, 0, 255}, 8));
    EXPECT_FALSE(Near(At({100, 40}), {255, 0, 0, 255}, 40));
    EXPECT_FALSE(Near(At({100, 360}), {255, 0, 0, 255}, 40));
}

TEST_F(RawImageDraw, TheTintMultipliesIntoThePixels) {
    Widget(TwoColourPicture(8, 8))->color = Color{1, 1, 1, 0.5f};
    Frames(1);
    const Rgba p = At({100, 200});
    EXPECT_GT(p.r, 100);
    EXPECT_LT(p.r, 160);
}

TEST_F(RawImageDraw, AFreedPictureIsDroppedFromTheCacheAndANewOneUploaded) {
    RawImage* image = Widget(TwoColourPicture(8, 8));
    Frames(1);
    image->picture = TwoColourPicture(4, 4);
    Frames(1);
    EXPECT_EQ(renderer_->art().PictureCount(), 1u);
    EXPECT_TRUE(Near(At({100, 200}), {255, 0, 0, 255}, 8));
    image->picture.reset();
    Frames(1);
    EXPECT_TRUE(renderer_->art().Picture(nullptr) == nullptr);
    EXPECT_EQ(renderer_->art().PictureCount(), 0u);
}

TEST(ArtCachePicture, PixelsThatDoNotMatchTheirSizeAreRefusedWithALogLine) {
    LogCapture log;
    NullBackend backend;
    ArtCache cache(backend);
    auto bad = std::make_shared<PixelImage>();
    bad->width = 4;
    bad->height = 4;
    bad->rgba.resize(10);
    EXPECT_EQ(cache.Picture(bad), nullptr);
    EXPECT_TRUE(log.Contains("cannot be drawn"));
    // A null backend hands out size-only textures for good pixels.
    const TexturePtr good = cache.Picture(TwoColourPicture(6, 3));
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->Width(), 6);
    EXPECT_EQ(good->Height(), 3);
}

}  // namespace
}  // namespace eng::test
