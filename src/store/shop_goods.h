#pragma once
// Crediting what a product delivers: one delivered line at a time into the player's inventory (gems,
// boost stock) or the VIP status, appended to the purchase's record. The product's configured rewards
// ("delivers" in the catalogue) become the listeners of its ShopBuyEvent. Main thread only.

#include <string>

#include "platform/purchase/purchase_types.h"
#include "store/shop_buy_event.h"
#include "store/shop_item.h"

namespace shop_goods {

// Stored when any purchase completes; interstitial adverts stop for good.
inline constexpr const char* kAdsFreeKey = "AdsFreeFromIap";
// The one product id the game's rules name: the promotional offer.
inline constexpr const char* kPromoProductId = "promo";

// Appends `line` to `into` and credits it: gems and boosts to the inventory (stored and saved at
// once), VIP points through the VIP hook. A line of 0 or fewer is neither credited nor appended.
void Credit(const ShopItem& line, PurchasedItems& into);

// Adds to `event` one listener per good `product` delivers, each crediting into `into` (which must
// outlive the event's use). A good with no ShopItemIDs name is logged and skipped.
void ConfigureRewards(ShopBuyEvent& event, const plat::Product& product, PurchasedItems& into);

// The completion sequence of a purchase: empties `into`, raises `event` with 1 (the product's reward
// calls fill it and credit the goods), stores "AdsFreeFromIap" = 1 and, for "promo", claims the offer
// and slides its window out. The thank-you window is the caller's.
void Complete(const plat::Product& product, ShopBuyEvent& event, PurchasedItems& into);

}  // namespace shop_goods
