#include "store/promo/promo_shop_link.h"

#include "store/shop/shop.h"

namespace promo_shop_link {

void OpenShop(bool promoWindow) {
    Shop::Open(promoWindow);
}

}  // namespace promo_shop_link
