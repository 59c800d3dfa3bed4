#pragma once
// MenuManager: the holder of a scene's menus. It opens the screen of each new session state while it is
// enabled (PlayMenu, PrePlayBanner, PreFailed, GameOver, Pause, WinMenu), shows the menus other rules
// ask for by name, keeps the order in which menus were shown (the top one is closed by the back key)
// leads from the pre-play banner to the level's tutorial tip, and is the scene's SessionMenus. One live
// instance (Instance); a second one removes its own object. Main thread only.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/session_enums.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "progress/menus/session_menus.h"

namespace eng {
class Object;
}

class AnimationManager;

class MenuManager : public eng::Component, public SessionMenus {
public:
    // The live manager; tests false when there is none.
    static eng::Ref<MenuManager> Instance;
    // Raised when the pre-play, game-over or win menu opens.
    static eng::Event<> OnMenuLeadboard;
    // Seconds the loading screen stays up after ShowLoading.
    static constexpr float kLoadingTime = 1.0f;

    // The menus of the scene; a missing one is skipped by everything below.
    eng::Ref<eng::Object> raycaster;
    eng::Ref<eng::Object> MenuPlay;
    eng::Ref<eng::Object> MenuPause;
    eng::Ref<eng::Object> MenuWin;
    eng::Ref<eng::Object> MenuFailed;
    eng::Ref<eng::Object> MenuCurrencyShop;
    eng::Ref<eng::Object> PrePlayBanner;
    eng::Ref<eng::Object> PreFailedBanner;
    eng::Ref<eng::Object> PreWinBanner;
    eng::Ref<eng::Object> RewardPopup;
    eng::Ref<eng::Object> MenuLifeShop;
    eng::Ref<eng::Object> MenuBoostShop;
    eng::Ref<eng::Object> MenuSettings;
    eng::Ref<eng::Object> MenuPurchased;
    eng::Ref<eng::Object> MenuTutorial;
    eng::Ref<eng::Object> Loading;
    eng::Ref<eng::Object> CongratulationsMenu;
    eng::Ref<eng::Object> AdsStatement;
    eng::Ref<eng::Object> PrivacyPolicyDialog;
    // The VIP window ("VipInfo"), once the store's VIP badge has made it.
    eng::Ref<eng::Object> VipInfoDialog;

    // Sets the purchased popup's picture and text for `kind` and shows it; nothing without the popup.
    void ShowPurchased(BoostType kind);
    // Opens the gem shop: the shop scene once the store has set openGemShop, else the MenuCurrencyShop
    // notice.
    void ShowCurrencyShop();
    // Set by the store layer: opens the real gem shop.
    static std::function<void()> openGemShop;
    // Opens the gem shop from anywhere: the real one when set, else the notice of the menu holder.
    static void OpenGemShop();
    // Set by the store layer: whether the shop is open over the scene, and what the back key does then
    // (the shop is on top of every menu, so the key is its own and the game does not quit under it).
    static std::function<bool()> shopOpen;
    static std::function<void()> shopBack;
    void ShowLifeShop();
    void ShowTutorial() override;
    void ShowPrivacyPolicyDialog();
    // Opens the VIP window through openVipInfo (the window is made on first use); without the hook,
    // VipInfoDialog when it is set.
    void ShowVipInfoDialog();
    // Set by the store layer while a VIP badge shows: opens its VIP window.
    static std::function<void()> openVipInfo;
    // Shows the loading screen and hides it again kLoadingTime seconds (real time) later.
    void ShowLoading();
    void HideLoading();
    // Told when one of its menus closes; does nothing.
    void OnCloseMenuEvent() {}

    // ---- SessionMenus ----
    void ShowPlayMenu() override;
    void ShowPrePlayBanner() override;
    void ShowPreFailed() override;
    void ShowFailed() override;
    void ShowPause() override;
    void ShowWin() override;
    void ShowCongratulations() override;
    void ShowLevelCleared(bool on) override;
    bool MenuShowing() const override;
    // The first time the pre-play banner ends on a level with a tip, shows "PreTutorial", whose end
    // starts play and opens the tip; true then.
    bool OfferTip() override;

    // The held menu called `name` ("MenuPlay", "MenuComplete", … by the object's name), shown or not.
    eng::Object* MenuByName(std::string_view name) const;
    // The names of the menus showing, in the order they were shown (the top one last).
    std::vector<std::string> ShowingMenus() const;
    // Closes the top menu that is showing and not already closing; false when there is none.
    bool CloseTopMenu();

    // ---- used by AnimationManager ----
    void MenuShown(AnimationManager& menu);
    void MenuHidden(AnimationManager& menu);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnStatus(GameState state);
    bool tipOffered_ = false;
    static void Show(const eng::Ref<eng::Object>& menu);
    std::vector<eng::Ref<AnimationManager>> shown_;
};
