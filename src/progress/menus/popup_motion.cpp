// The pop-in and shrink-away motion of the boost popups.

#include "progress/menus/popup_motion.h"

#include "engine/core/engine.h"
#include "progress/menus/menu_manager.h"
#include "sound/sound_base.h"

namespace {
constexpr float kOpenFrom = 0.6f;
constexpr float kOpenTime = 0.3f;
constexpr float kShrinkTime = 0.3f;
// Must not be shorter than kShrinkTime, or the popup would vanish before it has finished
// shrinking.
constexpr float kHideAfter = 0.5f;
}  // namespace

namespace popup_motion {

void Open(eng::Object& popup) {
    eng::Engine& engine = popup.engine();
    popup.SetActive(true);
    // Stops a shrink that is still running, which would otherwise work against the pop-in on the
    // same scale.
    engine.tweens().KillAll(&popup);
    popup.SetLocalScale(kOpenFrom);
    // OutBack overshoots full size slightly before settling. Unscaled time keeps the motion
    // running when game time is slowed or stopped.
    engine.tweens().Scale(&popup, {1, 1}, kOpenTime, eng::Ease::OutBack).SetUnscaled();
    sounds::PlayFrom(&SoundBase::swish, 0);
}

void Close(eng::Component& popupComponent) {
    eng::Object& popup = popupComponent.object();
    eng::Engine& engine = popup.engine();
    if (!popup.ActiveSelf()) return;
    if (MenuManager* menus = MenuManager::Instance.Get()) menus->OnCloseMenuEvent();
    sounds::Play(&SoundBase::click);
    sounds::PlayFrom(&SoundBase::swish, 1);
    engine.tweens().KillAll(&popup);
    engine.tweens().Scale(&popup, {0, 0}, kShrinkTime, eng::Ease::Linear).SetUnscaled();
    // Drops the hide scheduled by an earlier close, so that a restarted close gets its full delay.
    popupComponent.CancelInvoke();
    const eng::Ref<eng::Object> target(&popup);
    popupComponent.Invoke(
        [target] {
            if (eng::Object* o = target.Get()) {
                o->SetActive(false);
                // The shrink left the scale at zero; restoring it lets the popup be seen even if
                // it is next activated without Open.
                o->SetLocalScale(1.0f);
            }
        },
        kHideAfter);
}

}  // namespace popup_motion
