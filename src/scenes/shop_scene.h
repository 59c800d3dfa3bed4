#pragma once
// The scene "Shop": loaded additively over the map or the game. A dimmed backdrop, the main window
// sliding up from below with its expanding product list (the short list: the gem pouch, the starter
// pack and the gem chest; the full list: every pack but the promotional offer), the free-gems video
// button and the restore button; the result window dropping in from above; and the promotion
// window's slot, filled by the template "Shop/PromoWindow" when one is registered.

#include <string>

namespace eng {
class Engine;
class Object;
class Scene;
}  // namespace eng

namespace shop_scene {

// The products of the short list and of the full list, in their order.
inline constexpr const char* kShortList[] = {"gems_500", "pack_starter", "gems_1200"};
inline constexpr const char* kFullList[] = {"gems_500",     "gems_1200",   "gems_3000",
                                            "pack_starter", "pack_boosts", "vip_7"};
// The template the promotion window comes from.
inline constexpr const char* kPromoTemplate = "Shop/PromoWindow";

void BuildShopScene(eng::Engine& engine, eng::Scene& scene);

// What the headless tool's `click Shop/…` presses: "Shop/Open" the gem chip of the map or the game,
// "Shop/Buy/PRODUCT_ID" that product's purchase button in the list showing, "Shop/Close" the main (or
// promotion) window's close button. nullptr for another name or when the target is not there.
eng::Object* ClickTarget(eng::Engine& engine, const std::string& name);
// Registers "Shop" with BuildShopScene.
void RegisterShopScene(eng::Engine& engine);

}  // namespace shop_scene
