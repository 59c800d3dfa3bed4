#pragma once
// How the VIP and offer views open the shop over the running scene: on its promotion window, or on the
// main window (the gem shop).

namespace promo_shop_link {

void OpenShop(bool promoWindow);

}  // namespace promo_shop_link
