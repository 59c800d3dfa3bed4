#pragma once
// ShopPurchases: the game's listener of the purchase service, kept for the whole run. It takes the
// service's events once the player's inventory has been loaded (an InitScript exists), so payments
// left undelivered by an earlier run are credited onto the stored balance, never onto an unloaded one.
// A completed purchase goes to the ShopReward of its button when the shop shows one, else it is
// credited from the catalogue's rewards directly; either way the purchase buttons unlock. Main thread.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "platform/purchase/purchase_service.h"

namespace eng {
class Engine;
}

class ShopPurchases : public eng::Component, public plat::PurchaseListener {
public:
    static constexpr const char* kObjectName = "ShopPurchases";
    static eng::Ref<ShopPurchases> instance;

    // The run's listener, made on the first call (kept across loads) and the purchase service started.
    static ShopPurchases& Ensure(eng::Engine& engine);
    // Opens the gem shop; the menus' gem buttons and every gem shortage come here.
    static void OpenGemShop();

    void OnPurchaseComplete(const plat::Product& product) override;
    void OnPurchaseFailed(const plat::Product& product, plat::PurchaseFailureReason reason) override;

    void Awake() override;
    // Takes the service's events once the inventory is loaded.
    void Update() override;
    void OnDestroy() override;

private:
    void UnlockButtons();
    bool listening_ = false;
};
