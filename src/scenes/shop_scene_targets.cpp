// The shop's buttons by the names the headless tool's scripts use.

#include <cmath>
#include <limits>

#include "engine/core/engine.h"
#include "scenes/shop_scene.h"
#include "store/shop/product_button.h"
#include "store/shop/shop.h"

namespace shop_scene {
namespace {

constexpr std::string_view kBuyPrefix = "Shop/Buy/";

eng::Object* ActiveAt(eng::Engine& engine, const char* canvas, const char* child) {
    eng::Object* root = engine.Find(canvas);
    eng::Object* o = root ? root->Find(child) : nullptr;
    return o && o->ActiveInHierarchy() ? o : nullptr;
}

// The purchase button of `id` whose row has slid furthest into the list.
eng::Object* BuyButton(eng::Engine& engine, std::string_view id) {
    eng::Object* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (ProductButton* button : engine.FindComponents<ProductButton>()) {
        if (button->productId != id) continue;
        eng::Object* row = button->object().Parent();
        const float distance = row ? std::fabs(row->LocalPosition().x) : 0.0f;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &button->object();
        }
    }
    return best;
}

}  // namespace

eng::Object* ClickTarget(eng::Engine& engine, const std::string& name) {
    if (name == "Shop/Open") {
        if (eng::Object* chip = ActiveAt(engine, "CanvasMap", "Gems")) return chip;
        return ActiveAt(engine, "CanvasWallet", "Gems");
    }
    if (name == "Shop/Close") {
        if (eng::Object* close = ActiveAt(engine, "CanvasShop", "Shop/ShopWindow/Close")) return close;
        // The shop opened on the promotion window closes from that window.
        return ActiveAt(engine, "CanvasShop", "Shop/PromoWindow/PromoWindow/Close");
    }
    if (name.rfind(kBuyPrefix, 0) == 0)
        return BuyButton(engine, std::string_view(name).substr(kBuyPrefix.size()));
    return nullptr;
}

}  // namespace shop_scene
