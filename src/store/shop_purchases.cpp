// The game's purchase listener.

#include "store/shop_purchases.h"

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "platform/platform_services.h"
#include "progress/init_script.h"
#include "progress/menus/menu_manager.h"
#include "store/lock_iap_buttons.h"
#include "store/shop/shop.h"
#include "store/shop/shop_callback_view.h"
#include "store/shop_goods.h"
#include "store/shop_reward.h"

eng::Ref<ShopPurchases> ShopPurchases::instance;

ShopPurchases& ShopPurchases::Ensure(eng::Engine& engine) {
    // Later calls return the same listener and set up nothing again.
    if (ShopPurchases* existing = instance.Get()) return *existing;
    eng::Object* o = engine.CreateObject(kObjectName);
    // Purchases can finish in any scene, so the listener must survive scene changes.
    engine.KeepAcrossLoads(o);
    ShopPurchases* listener = o->Add<ShopPurchases>();
    if (plat::PlatformServices* services = plat::PlatformServices::Of(engine))
        services->Purchases().Initialize();
    MenuManager::openGemShop = [] { OpenGemShop(); };
    MenuManager::shopOpen = [] { return Shop::OpenInThisFrame(); };
    MenuManager::shopBack = [] { Shop::Back(); };
    return *listener;
}

void ShopPurchases::OpenGemShop() {
    Shop::Open(false);
}

void ShopPurchases::Awake() {
    instance = this;
}

void ShopPurchases::Update() {
    // Delivery credits gems and boosts through InitScript, so the listener is not set before that
    // exists; until then each frame tries again.
    if (listening_ || !InitScript::Instance) return;
    plat::PlatformServices* services = plat::PlatformServices::Of(engine());
    if (!services) return;
    // Set before SetListener, which may deliver purchases from inside the call.
    listening_ = true;
    // Setting the listener delivers what an earlier run paid for and never delivered.
    services->Purchases().SetListener(this);
}

void ShopPurchases::OnDestroy() {
    if (listening_)
        if (plat::PlatformServices* services = plat::PlatformServices::Of(engine()))
            if (services->Purchases().Listener() == this) services->Purchases().SetListener(nullptr);
    if (instance.Get() == this) instance.Reset();
    MenuManager::openGemShop = nullptr;
    MenuManager::shopOpen = nullptr;
    MenuManager::shopBack = nullptr;
}

void ShopPurchases::OnPurchaseComplete(const plat::Product& product) {
    // A ShopReward found for the product handles the outcome itself. Otherwise the rewards are
    // built here from the catalogue entry, so a purchase is credited even when no such component
    // is present.
    if (ShopReward* reward = ShopReward::Find(engine(), product.id)) {
        reward->OnPurchaseComplete(product);
    } else {
        ShopBuyEvent event;
        // A local record is enough: the listeners that point to it run inside Complete and go away
        // with the event.
        PurchasedItems delivered;
        shop_goods::ConfigureRewards(event, product, delivered);
        shop_goods::Complete(product, event, delivered);
        // The goods are already credited here; with no result window this call does nothing.
        ShopCallbackView::Show(delivered);
    }
    UnlockButtons();
}

void ShopPurchases::OnPurchaseFailed(const plat::Product& product, plat::PurchaseFailureReason reason) {
    plat::PlatformServices* services = plat::PlatformServices::Of(engine());
    // Pending with no purchase under way does not return here: it is reported like other failures
    // and the buttons unlock.
    if (reason == plat::PurchaseFailureReason::Pending && services &&
        services->Purchases().PurchaseInProgress()) {
        // A tap that met the purchase under way: that purchase keeps the buttons locked and its own
        // outcome is what the player sees.
        eng::Log::Info("Shop: {} was tapped while another purchase is under way", product.id);
        return;
    }
    if (ShopReward* reward = ShopReward::Find(engine(), product.id)) {
        reward->OnPurchaseFailed(product, reason);
    } else {
        ShopCallbackView::Show(std::string(plat::ToString(reason)));
    }
    UnlockButtons();
}

void ShopPurchases::UnlockButtons() {
    // Unlocks every lock component the engine finds, not just the one belonging to the product
    // bought.
    for (LockIapButtons* lock : engine().FindComponents<LockIapButtons>()) lock->UnLockButtons();
}
