// MenuManager: the single menu holder of a scene and the popups it opens for boosts.

#include "progress/menus/menu_manager.h"

#include "engine/core/engine.h"
#include "progress/menus/purchased_menu.h"

eng::Ref<MenuManager> MenuManager::Instance;

void MenuManager::Awake() {
    if (Instance && Instance.Get() != this) {
        engine().Destroy(&object());
        return;
    }
    Instance = this;
}

void MenuManager::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void MenuManager::ShowPurchased(BoostType kind) {
    eng::Object* popup = MenuPurchased.Get();
    if (!popup) return;
    if (PurchasedMenu* menu = popup->Get<PurchasedMenu>()) menu->SetIconSprite(kind);
    popup->SetActive(true);
}

void MenuManager::ShowCurrencyShop() {
    if (eng::Object* shop = MenuCurrencyShop.Get()) shop->SetActive(true);
}
