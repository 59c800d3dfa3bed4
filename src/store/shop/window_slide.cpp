/*
 * Runs the slides as tweens, cancelling those already on the window first, so a reversed slide
 * starts from wherever the window stands.
 */
#include "store/shop/window_slide.h"

#include "engine/core/engine.h"

namespace window_slide {

void In(eng::Object& window) {
    eng::Engine& engine = window.engine();
    window.SetActive(true);
    engine.tweens().KillAll(&window);
    engine.tweens().LocalMove(&window, {0, 0}, kInSeconds, eng::Ease::InOutBack).SetUnscaled();
}

void Out(eng::Object& window, eng::Vec2 rest) {
    eng::Engine& engine = window.engine();
    engine.tweens().KillAll(&window);
    const eng::Ref<eng::Object> ref(&window);
    engine.tweens()
        .LocalMove(&window, rest, kOutSeconds, eng::Ease::InOutBack)
        .SetUnscaled()
        .OnComplete([ref] {
            // The handle is tested because the window may be destroyed during the slide.
            if (eng::Object* o = ref.Get()) o->SetActive(false);
        });
}

}  // namespace window_slide
