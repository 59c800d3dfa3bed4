/*
 * Callers set a target, Update moves the drawn fraction towards it at a fixed rate, and Draw cuts
 * the fill to that fraction.
 */
#include "play/progress_bar_script.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/render_context.h"

eng::Ref<ProgressBarScript> ProgressBarScript::Instance;

void ProgressBarScript::Awake() {
    Instance = this;
}

void ProgressBarScript::OnDestroy() {
    // A newer bar may have taken Instance over; it must not be cleared by the old one.
    if (Instance.Get() == this) Instance.Reset();
}

void ProgressBarScript::UpdateDisplay(float fraction) {
    target_ = eng::Clamp01(fraction);
}

void ProgressBarScript::Update() {
    shown_ = eng::MoveTowards(shown_, target_, fillSpeed * engine().clock().DeltaTime());
}

void ProgressBarScript::Draw(eng::RenderContext& ctx) {
    const eng::Object& o = object();
    const eng::Vec2 scale = o.LossyScale();
    const eng::Vec2 whole{size.x * scale.x, size.y * scale.y};
    const eng::Vec2 centre = o.Position();
    ctx.DrawWorldSprite(trackArt, centre, whole, 0);
    if (shown_ <= 0) return;
    eng::SpriteOptions cut;
    cut.uv = {0, 0, shown_, 1};
    const eng::Vec2 part{whole.x * shown_, whole.y};
    // Shifting the centre keeps the left edge in place: a width of 4 at 0.25 draws a part 1 wide,
    // centred 1.5 to the left.
    ctx.DrawWorldSprite(fillArt, {centre.x - (whole.x - part.x) * 0.5f, centre.y}, part, 0, cut);
}
