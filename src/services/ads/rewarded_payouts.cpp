/*
 * Turns a watched video into its reward. Pay picks the pay-out by type; the lives and gems
 * pay-outs grant the reward first and then update the popup and the shop, while ContinuePlay works
 * only through the continue offer. Menus are looked up at the moment of paying, because the result
 * arrives on a later frame and they may be gone by then.
 */
#include "services/ads/rewarded_payouts.h"

#include "engine/base/log.h"
#include "engine/core/object.h"
#include "progress/init_script.h"
#include "progress/menus/animation_manager.h"
#include "progress/menus/menu_manager.h"

namespace rewarded_payouts {
namespace {

constexpr const char* kIcons = "Image/Icons";
constexpr int kMaxGems = 1000000;

// The controller of a menu that is showing and not already closing.
AnimationManager* Showing(const eng::Ref<eng::Object>& menu) {
    eng::Object* o = menu.Get();
    if (!o || !o->ActiveInHierarchy()) return nullptr;
    AnimationManager* m = o->Get<AnimationManager>();
    // A menu already closing gives null too, so it is not closed a second time.
    return m && !m->Closing() ? m : nullptr;
}

MenuManager* Menus() {
    return MenuManager::Instance.Get();
}

}  // namespace

void Pay(RewardedAdsType type, int gems) {
    switch (type) {
        case RewardedAdsType::GetLifes:
            GetLifes();
            break;
        case RewardedAdsType::GetGems:
            GetCoins(gems);
            break;
        case RewardedAdsType::GetGoOn:
            ContinuePlay();
            break;
    }
}

bool ContinuePlay() {
    MenuManager* menus = Menus();
    AnimationManager* offer = menus ? Showing(menus->PreFailedBanner) : nullptr;
    // Declined (or closed) before the video's result came: the level is already over.
    if (!offer) return false;
    offer->GoOnFailed();
    return true;
}

void GetLifes() {
    // Refilled before any menu is looked up, so the player gets the lives even when the popup and
    // the shop are gone.
    InitScript::RestoreLifes();
    ShowRewardPopup(kLifesIcon);
    if (MenuManager* menus = Menus())
        if (AnimationManager* shop = Showing(menus->MenuLifeShop)) shop->CloseMenu();
}

void GetCoins(int gems) {
    // Both bounds are allowed: 0 and 1000000 pass, while -1 or 1000001 adds no gems, shows no
    // popup and leaves the shop open.
    if (gems < 0 || gems > kMaxGems) {
        eng::Log::Error("RewardedVideo: the gems of a video reward are out of range");
        return;
    }
    InitScript::AddGems(gems);
    ShowRewardPopup(kGemsIcon);
    if (MenuManager* menus = Menus())
        if (AnimationManager* shop = Showing(menus->MenuCurrencyShop)) shop->CloseMenu();
}

void ShowRewardPopup(int icon) {
    MenuManager* menus = Menus();
    eng::Object* popup = menus ? menus->RewardPopup.Get() : nullptr;
    if (!popup) return;
    // With `icon` 1, child 0 goes off and child 1 on; an index past the last child hides them all.
    // This is done before the popup is activated, so it does not come up with the previous
    // reward's icon.
    if (eng::Object* icons = popup->Find(kIcons))
        for (size_t i = 0; i < icons->ChildCount(); ++i)
            if (eng::Object* child = icons->Child(i)) child->SetActive(static_cast<int>(i) == icon);
    popup->SetActive(true);
}

}  // namespace rewarded_payouts
