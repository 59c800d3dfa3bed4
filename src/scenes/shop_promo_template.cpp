// The template "Shop/PromoWindow": the promotion window in the shop's promotion slot, its buy button
// selling "promo" through the purchase service and its close button closing the shop.

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "platform/platform_services.h"
#include "scenes/promo_window.h"
#include "scenes/shop_scene.h"
#include "scenes/store_views.h"
#include "store/lock_iap_buttons.h"
#include "store/shop/product_button.h"
#include "store/shop/shop.h"
#include "store/shop_reward.h"

namespace store_views {
namespace {

constexpr const char* kPromoProduct = "promo";

eng::Object* BuildShopPromoWindow(eng::Engine& engine, eng::Object* slot) {
    plat::PlatformServices* services = plat::PlatformServices::Of(engine);
    const plat::Product* promo = services ? services->Purchases().FindProduct(kPromoProduct) : nullptr;
    const promo_window::Parts parts = promo_window::Build(slot, promo);
    if (promo) {
        eng::Object& buy = parts.buyButton->object();
        auto* purchase = buy.Add<ProductButton>();
        purchase->productId = promo->id;
        parts.buyButton->AddListener([ref = eng::Ref<ProductButton>(purchase)] {
            if (ProductButton* b = ref.Get()) b->Buy();
        });
        buy.Add<ShopReward>()->ConfigureFrom(*promo);
        parts.window->Add<LockIapButtons>()->iAPButtons = {eng::Ref<eng::Button>(parts.buyButton)};
    }
    parts.closeButton->AddListener([] { Shop::Close(); });
    return parts.window;
}

}  // namespace

void RegisterShopPromoTemplate(eng::Engine& engine) {
    engine.RegisterTemplate(shop_scene::kPromoTemplate, BuildShopPromoWindow);
}

}  // namespace store_views
