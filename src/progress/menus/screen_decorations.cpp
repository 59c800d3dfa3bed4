/*
 * Dresses the menu and loading screens as their components are enabled. Both background components
 * go through screen_fit::Fit, which picks the screen size and leaves the arithmetic to
 * BackgroundScale. Unset widget handles are skipped.
 */
#include "progress/menus/screen_decorations.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#ifndef POMELIA_VERSION
// Stands in only when the build defines no version, so the label still has text.
#define POMELIA_VERSION "0.0.0"
#endif

namespace screen_fit {

namespace {
// The canvas the game is authored for, when no screen size is known.
constexpr float kReferenceW = 720, kReferenceH = 1280;
constexpr float kMargin = 0.1f;
}  // namespace

float BackgroundScale(float width, float height, double ratio) {
    if (!std::isfinite(width) || !std::isfinite(height) || !std::isfinite(ratio) || width <= 0 ||
        height <= 0 || ratio <= 0)
        return 1.0f;
    // A 720 by 1280 screen with ratio 1.33 gives k = 1.3367, hence 13 tenths and a scale of 1.4.
    const double k = static_cast<double>(height) / static_cast<double>(width) / ratio;
    // Round to one decimal with halves to the even digit; the tenths are rounded as written (1.25 -> 1.2).
    const double tenths = std::nearbyint(std::round(k * 1e6) / 1e5);
    return static_cast<float>(tenths / 10.0) + kMargin;
}

void Fit(eng::Engine& engine, eng::Object& background, double ratio) {
    float w = kReferenceW, h = kReferenceH;
    // Only the width is tested; a height of zero or less goes on to BackgroundScale, which answers
    // 1.0.
    if (const eng::Input* input = engine.Get<eng::Input>(); input && input->ScreenWidth() > 0) {
        w = static_cast<float>(input->ScreenWidth());
        h = static_cast<float>(input->ScreenHeight());
    }
    background.SetLocalScale(BackgroundScale(w, h, ratio));
}

}  // namespace screen_fit

std::string VersionLabel::VersionText() {
    return std::string("version: ") + POMELIA_VERSION;
}

void VersionLabel::OnEnable() {
    if (eng::Text* t = versionText.Get()) t->text = VersionText();
}

void Background::OnEnable() {
    if (eng::Image* hero = heroImage.Get(); hero && !heroSprites.empty())
        hero->art = heroSprites[engine().random().Range(0, static_cast<int>(heroSprites.size()))];
    if (eng::Object* bg = background.Get()) screen_fit::Fit(engine(), *bg, kRatio);
}

void CanvasLoadingImageScaler::OnEnable() {
    if (eng::Object* bg = background.Get()) screen_fit::Fit(engine(), *bg, backgroundRatio);
}

void AutoDestroy::OnEnable() {
    // `sec` is read at this moment, so it must be set before the object is enabled.
    engine().Destroy(&object(), sec);
}

void AutoDestroy::Hide() {
    object().SetActive(false);
}
