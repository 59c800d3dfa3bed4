#pragma once
// The VIP and offer pieces of the scenes: the map's VIP badge and offer button (on the map's button bar
// "MapMain", bound to its operations "ShowVipInfo" and "OpenPromoWindow"), the offer's owner, the
// canvas "CanvasGlobal" the VIP info window opens on, the template "Prefabs/VipInfo" of that window, and
// the shop's promotion window.

namespace eng {
class Engine;
}

namespace store_views {

// Canvas order of "CanvasGlobal": above the menus, below the loading screen.
inline constexpr int kGlobalCanvasOrder = 55;

// Adds to the map scene (after its menus): the offer owner "PromoOffer", "CanvasGlobal", and the VIP
// badge "Vip" and the offer button "PromoOffer" on the button bar "MapMain".
void BuildMapStoreViews(eng::Engine& engine);
// Registers the template "Prefabs/VipInfo": the window "VipInfo" with its countdown, points text, a button
// to the gem shop ("ShowShop") and the close button ("CloseMenu").
void RegisterStoreTemplates(eng::Engine& engine);
// Registers the template "Shop/PromoWindow" that fills the shop's promotion slot (shop_promo_template.cpp).
void RegisterShopPromoTemplate(eng::Engine& engine);

}  // namespace store_views
