#pragma once
// MenuManager: the holder of a scene's menus. This is the part the boost popups use: the boost popup,
// the purchased popup and the gem shop. One live instance (Instance); a second one removes its own
// object. Main thread only.

#include "core/session_enums.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class Object;
}

class MenuManager : public eng::Component {
public:
    // The live manager; tests false when there is none.
    static eng::Ref<MenuManager> Instance;

    // The popup that sells one boost for gems (a BoostShop).
    eng::Ref<eng::Object> MenuBoostShop;
    // The popup that confirms a boost bought for gems (a PurchasedMenu).
    eng::Ref<eng::Object> MenuPurchased;
    // The gem shop, when the scene has one.
    eng::Ref<eng::Object> MenuCurrencyShop;

    // Sets the purchased popup's picture and text for `kind` and shows it; nothing without the popup.
    void ShowPurchased(BoostType kind);
    // Shows the gem shop; nothing while the scene has none.
    void ShowCurrencyShop();
    // Told when one of its menus closes; does nothing.
    void OnCloseMenuEvent() {}

    void Awake() override;
    void OnDestroy() override;
};
