/*
 * Each showing picks a picture, starts the pop-in from zero size and launches a routine that hides
 * the object. Update then drives the scale from the time of showing.
 */
#include "play/praise_banner.h"

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"

namespace {
// The pop-in overshoots a little before settling at full size.
constexpr float kOvershoot = 1.70158f;

// Runs from 0 at t = 0 to 1 at t = 1 and passes above 1 on the way: t = 0.5 gives about 1.09.
float EaseOutBack(float t) {
    const float u = t - 1;
    return 1 + (kOvershoot + 1) * u * u * u + kOvershoot * u * u;
}
}  // namespace

void Perfect::OnEnable() {
    shownAt_ = engine().clock().Time();
    if (images.empty()) {
        eng::Log::Error("The praise banner has no pictures; give Perfect::images at least one");
    } else {
        chosen = engine().random().Range(0, static_cast<int>(images.size()));
        const PraisePicture& image = images[static_cast<size_t>(chosen)];
        if (eng::SpriteRenderer* sprite = picture.Get()) {
            sprite->art = image.art;
            sprite->size = image.size;
        }
        if (eng::TextRenderer* text = label.Get()) text->text = image.word;
    }
    // Without a pop-in Update returns early and never sets the scale, so full size must be set
    // here.
    object().SetLocalScale(popTime > 0 ? 0.0f : 1.0f);
    StartRoutine(HideLater(showTime));
}

void Perfect::Update() {
    if (popTime <= 0) return;
    const float t = eng::Clamp01(static_cast<float>(engine().clock().Time() - shownAt_) / popTime);
    object().SetLocalScale(EaseOutBack(t));
}

eng::Routine Perfect::HideLater(float seconds) {
    co_await eng::Seconds(seconds);
    object().SetActive(false);
}
