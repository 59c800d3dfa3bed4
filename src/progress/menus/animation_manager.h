#pragma once
// AnimationManager: the controller on every menu object. Its operations are bound to the menu's buttons
// (Bind); several behave by the name of the menu object they sit on ("PreFailedBanner", "MenuLifeShop",
// "MenuPlay", "MenuGameOver", "MenuComplete", "PlayMain"). Showing a menu pops it in (0.3 s, real time)
// with the opening swish when PlayOnEnable is set and then raises onOpened; CloseMenu shrinks it away.
// Sources: animation_manager.cpp (showing, closing, binding), animation_manager_ops.cpp (the operations),
// animation_manager_sound.cpp (the sound switches). Main thread only.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

namespace eng {
class Button;
class Object;
}  // namespace eng

class AnimationManager : public eng::Component {
public:
    // The menu object names the operations look at.
    static constexpr std::string_view kPreFailedBanner = "PreFailedBanner";
    static constexpr std::string_view kMenuLifeShop = "MenuLifeShop";
    static constexpr std::string_view kMenuPlay = "MenuPlay";
    static constexpr std::string_view kMenuGameOver = "MenuGameOver";
    static constexpr std::string_view kMenuComplete = "MenuComplete";
    static constexpr std::string_view kPlayMain = "PlayMain";
    // Opening and closing times (real seconds): the pop-in, the shrink, and the hide after the close began.
    static constexpr float kOpenTime = 0.3f;
    static constexpr float kShrinkTime = 0.3f;
    static constexpr float kHideAfter = 0.5f;

    // Play the opening swish when shown.
    bool PlayOnEnable = true;
    // Count as a menu: listed while shown, closed by the back key (false for the button bars "PlayMain"
    // and "MapMain").
    bool isMenu = true;
    // Pop in with the opening swish when shown (false for popups that move themselves).
    bool pops = true;
    // What pops in and shrinks away (the menu's panel); the menu object itself when unset.
    eng::Ref<eng::Object> popTarget;
    // Raised when the opening animation has ended.
    eng::Event<> onOpened;
    // Raised when CloseMenu begins to close the menu (its close button or the back key), before it
    // shrinks away; a window whose closing means an answer (a cancel) gives it here.
    eng::Event<> onClosing;

    // Binds `button` to `operation`: a click runs `call` on this controller. The binding is found again
    // by OperationButton (the headless tool presses menus by MENU/OPERATION).
    void Bind(eng::Button& button, std::string operation, std::function<void(AnimationManager&)> call);
    // The active button of this menu bound to `operation`, or nullptr.
    eng::Button* OperationButton(std::string_view operation) const;
    // True from CloseMenu until the menu is hidden.
    bool Closing() const { return closing_; }
    // The name of the scene this menu belongs to ("" when unknown).
    std::string SceneName() const;

    // ---- operations (animation_manager_ops.cpp) ----
    void Play();
    void ShowAds();
    // Price: the integer in the text of the button's child "Price".
    void BuyLife(eng::Object& button);
    void BuyLifeShop();
    void BuyGems();
    // A pack object "Pack1" … "Pack4": its child "Count" text ("x " removed) awaits purchase.
    void Buy(eng::Object& pack);
    void GoOnFailed();
    void GoToMap();
    void GoToNextLevel();
    void LoseLifeAndGoMap();
    void Pause();
    void PlayTutorial();
    void Next() { CloseMenu(); }
    void CloseMenu();
    void ShowGameOver();
    void ShowMenu(eng::Object& menu);
    void ShowLoading(eng::Object& loading);
    void ShowSettings(eng::Object& menuSettings);
    // The sound switches (animation_manager_sound.cpp): `off` is the switch's off mark.
    void SoundOff(eng::Object& off);
    void MusicOff(eng::Object& off);
    void ShowVipInfoDialog();
    void PrivacyOpen();
    void Quit();
    // Shrinks the menu to nothing and hides it when it is gone.
    void Hide();
    void Info() {}

    void OnEnable() override;
    void OnDisable() override;

private:
    // The continue offer's payment.
    void ContinueForGems();
    // The loading screen (when a manager exists) and an asynchronous load of `scene`.
    void LoadScene(const std::string& scene);
    void OnFinished();
    // Shrinks the menu to nothing over kShrinkTime and hides it `hideAfter` seconds from now.
    void ShrinkAway(float hideAfter);
    eng::Object& PopTarget() const;
    bool closing_ = false;
};

// The operation binding on a button object (see AnimationManager::Bind).
class MenuButton : public eng::Component {
public:
    std::string operation;
    eng::Ref<AnimationManager> manager;
};
