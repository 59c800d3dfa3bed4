// Crediting delivered goods.

#include "store/shop_goods.h"

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "progress/init_script.h"
#include "store/store_hooks.h"

namespace shop_goods {

void Credit(const ShopItem& line, PurchasedItems& into) {
    if (line.mCount <= 0) return;
    into.push_back(line);
    switch (line.mItemID) {
        case ShopItemIDs::gems:
            InitScript::AddGems(line.mCount);
            break;
        case ShopItemIDs::aimBoost:
            InitScript::AddDailyRewardBoost(BoostType::AimBoost, line.mCount);
            break;
        case ShopItemIDs::colorBallBoost:
            InitScript::AddDailyRewardBoost(BoostType::ColorBallBoost, line.mCount);
            break;
        case ShopItemIDs::extraSwitchBallsBoost:
            InitScript::AddDailyRewardBoost(BoostType::ExtraSwitchBallsBoost, line.mCount);
            break;
        case ShopItemIDs::Vip:
            if (StoreHooks::addVipPoints) {
                StoreHooks::addVipPoints(line.mCount);
            } else {
                eng::Log::Error("Shop: {} VIP points were bought but no VIP status is running to add them",
                                line.mCount);
            }
            break;
    }
}

void ConfigureRewards(ShopBuyEvent& event, const plat::Product& product, PurchasedItems& into) {
    for (const auto& [good, amount] : product.delivers) {
        std::optional<ShopItemIDs> id = ParseShopItemIDs(good);
        if (!id) {
            eng::Log::Error("Shop: product {} delivers \"{}\", which the shop does not know; it is skipped",
                            product.id, good);
            // Only this good is dropped; the product's other goods still get their listeners.
            continue;
        }
        const ShopItem line(*id, amount);
        PurchasedItems* list = &into;
        // The line is copied into the listener but the record is held by pointer. The raised value
        // is ignored: the amount comes from the catalogue, so a product delivering 500 gems
        // credits 500 when Complete raises 1.
        event.AddListener([line, list](int32_t) { Credit(line, *list); });
    }
}

void Complete(const plat::Product& product, ShopBuyEvent& event, PurchasedItems& into) {
    // A record used for an earlier purchase would otherwise still list its goods in the success
    // window.
    into.clear();
    event.Invoke(1);
    // The goods are credited by now, so without a running engine only the adverts flag is left
    // unstored.
    if (eng::Engine* engine = eng::Engine::Current()) {
        engine->store().SetInt(kAdsFreeKey, 1);
        engine->store().Save();
    }
    // The promotion steps come last, after the goods are credited and the flag is saved. Each hook
    // is optional and is tested on its own.
    if (product.id == kPromoProductId) {
        if (StoreHooks::promoOfferClaimed) StoreHooks::promoOfferClaimed();
        if (StoreHooks::hidePromoOfferWindow) StoreHooks::hidePromoOfferWindow();
    }
}

}  // namespace shop_goods
