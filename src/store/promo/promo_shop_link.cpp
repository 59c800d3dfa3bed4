/*
 * Passes a request for the shop to the menu manager, if there is one.
 */
#include "store/promo/promo_shop_link.h"

#include "progress/menus/menu_manager.h"

namespace promo_shop_link {

void OpenShop(bool promoWindow) {
    (void)promoWindow;
    if (MenuManager* menus = MenuManager::Instance.Get()) menus->ShowCurrencyShop();
}

}  // namespace promo_shop_link
