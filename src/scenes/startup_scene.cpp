/*
 * Puts together the splash: a camera, a backdrop, title and mascot in world space, and a canvas
 * with a loading bar, then adds SetupScene and the quality settings. The bar measures no real
 * loading. SplashBar fills it by the clock over SetupScene::kSplashSeconds, so a change to that
 * constant changes the bar's pace as well. SplashBar only draws and starts nothing itself.
 */
#include "scenes/startup_scene.h"

#include "engine/anim/animator.h"
#include "engine/anim/clip_builder.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progress/map/setup_scene.h"
#include "services/device/mobile_quality_settings.h"

namespace startup_scene {
namespace {

// The background sprite is 12.8 high, twice this value, so the two have to change together.
constexpr float kCameraSize = 6.4f;
constexpr eng::Vec2 kTitleAt{0, 3.3f};
constexpr float kTitleSize = 1.25f;
constexpr eng::Vec2 kMascotAt{0, -0.4f};
constexpr eng::Vec2 kMascotSize{3.2f, 3.52f};
constexpr eng::Vec2 kBarSize{440, 40};
constexpr float kBarFromBottom = 200;

// The loading bar fills over the splash time.
class SplashBar : public eng::Component {
public:
    eng::Ref<eng::Image> fill;
    double startedAt = 0;
    void Start() override { startedAt = engine().clock().Time(); }
    void Update() override {
        if (eng::Image* f = fill.Get()) {
            // Elapsed time as a share of the splash, held within 0 to 1: with a splash of 3.2 s,
            // 1.6 s after Start gives 0.5, and anything past 3.2 s stays at a full bar.
            const double t = (engine().clock().Time() - startedAt) / SetupScene::kSplashSeconds;
            f->fillAmount = static_cast<float>(t < 0 ? 0 : t > 1 ? 1 : t);
        }
    }
};

}  // namespace

void BuildStartupScene(eng::Engine& engine, eng::Scene&) {
    eng::Object* cam = engine.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->Add<eng::Camera>()->orthographicSize = kCameraSize;

    engine.CreateObject("Background")
        ->Add<eng::SpriteRenderer>("background_game", eng::Vec2{7.2f, 12.8f}, -100);

    eng::Object* title = engine.CreateObject("Title");
    title->SetPosition(kTitleAt);
    auto* text = title->Add<eng::TextRenderer>("Pomelia", kTitleSize);
    text->style.color = eng::Color::Hex(0xFFD84A);
    text->style.outlineColor = eng::Color::Hex(0x5A2A00);
    text->style.outlineWidth = 0.1f;
    // Drawn over the mascot at 5 and the background at -100.
    text->sortingOrder = 10;
    // The last key returns to the scale of the first, so the loop restarts without a jump.
    title->Add<eng::Animator>()->AddState("Breathe", eng::ClipBuilder("Breathe")
                                                         .Length(1.6f)
                                                         .Loop()
                                                         .Scale(0, 1.0f)
                                                         .Scale(0.8f, 1.06f, eng::Interp::Smooth)
                                                         .Scale(1.6f, 1.0f, eng::Interp::Smooth)
                                                         .Share());

    eng::Object* mascot = engine.CreateObject("Mascot");
    mascot->SetPosition(kMascotAt);
    mascot->Add<eng::SpriteRenderer>("thrower", kMascotSize, 5);

    eng::Object* canvas = &eng::CreateCanvas(engine, "CanvasSplash")->object();
    // Canvas y grows downwards and the anchor's y of 1 is the bottom edge, so the negated offset
    // lifts the bar above it.
    eng::Object* bar = eng::CreateWidget(canvas, "LoadingBar", eng::RectLayout::Fixed(kBarSize, {0.5f, 1}),
                                         {0, -kBarFromBottom});
    bar->Add<eng::Image>("progress_bar")->Sliced(0.5f, 20);
    eng::Object* fillObject = eng::CreateWidget(bar, "Fill", eng::RectLayout::Stretch(4));
    auto* fill = fillObject->Add<eng::Image>("progress_fill");
    // The 4 pixel inset leaves the fill 32 high inside the 40 high bar; 16 and the bar's own 20
    // are half of those heights, which keeps both ends round.
    fill->Sliced(0.5f, 16);
    fill->fillMethod = eng::FillMethod::Horizontal;
    fill->fillAmount = 0;
    // Anchored to the bar's top edge by its own bottom edge, then raised 14 pixels.
    eng::Object* caption =
        eng::CreateWidget(bar, "Caption", eng::RectLayout::Fixed({440, 50}, {0.5f, 0}, {0.5f, 1}), {0, -14});
    auto* label = caption->Add<eng::Text>("Loading...", 34);
    label->style.outlineColor = eng::Color::Hex(0x2A0F4A);
    label->style.outlineWidth = 3;
    canvas->Add<SplashBar>()->fill = fill;

    engine.CreateObject("SetupScene")->Add<SetupScene>();
    // The rendering quality for this device's memory.
    engine.CreateObject("MobileQualitySettings")->Add<Tessary::Device::MobileQualitySettings>();
}

void RegisterStartupScene(eng::Engine& engine) {
    engine.RegisterScene("startup", BuildStartupScene);
}

}  // namespace startup_scene
