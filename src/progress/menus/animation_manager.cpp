// AnimationManager: showing, closing and the button bindings of a menu.

#include "progress/menus/animation_manager.h"

#include "core/session_status.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "progress/menus/menu_manager.h"
#include "progress/menus/rewarded_video_link.h"
#include "sound/sound_base.h"

namespace {
constexpr float kOpenFrom = 0.6f;
constexpr const char* kVideoBadge = "Image/KliszaAnimowana";
constexpr const char* kVideoButton = "Image/Video";
constexpr const char* kFireworks = "Image/Fireworks";
constexpr const char* kGameScene = "game";

bool RewardedVideoReady() {
    return rewarded_video_link::Ready();
}

void SetActive(eng::Object* o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

// Tags the button's object so that OperationButton can find it, then attaches the click. A
// repeated Bind overwrites the tag but adds another listener, so bind each button once.
void AnimationManager::Bind(eng::Button& button, std::string operation,
                            std::function<void(AnimationManager&)> call) {
    MenuButton* tag = button.object().Get<MenuButton>();
    if (!tag) tag = button.object().Add<MenuButton>();
    tag->operation = std::move(operation);
    tag->manager = this;
    // The listener keeps a handle instead of a raw pointer, so a click after this controller is
    // destroyed does nothing.
    const eng::Ref<AnimationManager> self(this);
    button.AddListener([self, call = std::move(call)] {
        if (AnimationManager* m = self.Get()) call(*m);
    });
}

// Matching the tag's manager as well as the operation skips buttons that sit under this object but
// are bound to another controller.
eng::Button* AnimationManager::OperationButton(std::string_view operation) const {
    std::vector<MenuButton*> tags;
    object().GetAllInChildren(tags);
    for (MenuButton* tag : tags)
        if (tag->operation == operation && tag->manager.Get() == this && tag->object().ActiveInHierarchy())
            if (eng::Button* button = tag->object().Get<eng::Button>()) return button;
    return nullptr;
}

std::string AnimationManager::SceneName() const {
    const eng::Scene* scene = object().GetScene();
    return scene ? scene->Name() : std::string();
}

eng::Object& AnimationManager::PopTarget() const {
    eng::Object* panel = popTarget.Get();
    return panel ? *panel : object();
}

void AnimationManager::OnEnable() {
    closing_ = false;
    const std::string_view name = object().Name();
    if (name == kPreFailedBanner) {
        // Readiness is sampled when the banner is shown and is not refreshed while it stays open.
        SetActive(object().Find(kVideoBadge), RewardedVideoReady());
        SetActive(object().Find(kVideoButton), RewardedVideoReady());
    }
    // The badge serves only as a presence test here: a life shop without one keeps its video
    // button as it is.
    if (name == kMenuLifeShop && object().Find(kVideoBadge))
        SetActive(object().Find(kVideoButton), RewardedVideoReady());
    if (!isMenu) return;
    if (MenuManager* menus = MenuManager::Instance.Get()) menus->MenuShown(*this);
    if (!pops) return;
    eng::Engine& e = engine();
    eng::Object& target = PopTarget();
    // A tween left over from an earlier motion would compete with the pop-in for the same scale.
    e.tweens().KillAll(&target);
    target.SetLocalScale(kOpenFrom);
    e.tweens().Scale(&target, {1, 1}, kOpenTime, eng::Ease::OutBack).SetUnscaled();
    if (PlayOnEnable) sounds::PlayFrom(&SoundBase::swish, 0);
    // OnDisable and ShrinkAway both cancel this call, so a menu hidden or closed during the pop-in
    // does not raise onOpened.
    Invoke([this] { OnFinished(); }, kOpenTime);
}

void AnimationManager::OnDisable() {
    CancelInvoke();
    // Read before the flag is cleared, because it decides below whether the scale must be
    // restored.
    const bool shrunk = closing_;
    closing_ = false;
    if (MenuManager* menus = MenuManager::Instance.Get()) menus->MenuHidden(*this);
    // A menu hidden part-way through its motion, or after shrinking away, is whole when shown again.
    if (isMenu && (pops || shrunk)) {
        // OnEnable sets the scale only for menus that pop, so without this reset a non-popping
        // menu would come back at scale zero after a shrink.
        engine().tweens().KillAll(&PopTarget());
        PopTarget().SetLocalScale(1.0f);
    }
}

void AnimationManager::OnFinished() {
    onOpened.Invoke();
}

// Tells the listeners first, then applies the effects tied to the menu's name, and shrinks last. A
// press during the shrink is ignored, because closing_ stays set until OnDisable.
void AnimationManager::CloseMenu() {
    if (closing_ || !object().ActiveInHierarchy()) return;
    if (MenuManager* menus = MenuManager::Instance.Get()) menus->OnCloseMenuEvent();
    sounds::Play(&SoundBase::click);
    onClosing.Invoke();
    // A listener may have hidden the menu itself (a cancel that hides its window at once).
    if (!object().ActiveInHierarchy()) return;
    const std::string_view name = object().Name();
    if (name == kPreFailedBanner) session_status::Set(GameState::GameOver);
    if (name == kMenuComplete) {
        SetActive(object().Find(kFireworks), false);
        GoToMap();
    }
    if (name == kMenuGameOver) GoToMap();
    // A menu opened over the pause menu (its settings) leaves the session paused under it.
    const MenuManager* menus = MenuManager::Instance.Get();
    // This menu stays listed until OnDisable, so it counts itself: alone it gives 1 and the
    // session resumes, while settings over the pause menu give 2 and the status stays Pause.
    const bool othersShowing = menus && menus->ShowingMenus().size() > 1;
    if (SceneName() == kGameScene && session_status::Get() == GameState::Pause && !othersShowing)
        session_status::Set(GameState::WaitAfterClose);
    sounds::PlayFrom(&SoundBase::swish, 1);
    // The hide comes at 0.5 seconds, about 0.2 after the shrink has ended.
    ShrinkAway(kHideAfter);
}

void AnimationManager::Hide() {
    ShrinkAway(kShrinkTime);
}

void AnimationManager::ShrinkAway(float hideAfter) {
    if (closing_) return;
    closing_ = true;
    eng::Engine& e = engine();
    eng::Object& target = PopTarget();
    e.tweens().KillAll(&target);
    e.tweens().Scale(&target, {0, 0}, kShrinkTime, eng::Ease::Linear).SetUnscaled();
    // Drops a pending OnFinished and leaves the hide as the one scheduled call; the hide then runs
    // OnDisable, which restores the scale.
    CancelInvoke();
    Invoke([this] { object().SetActive(false); }, hideAfter);
}
