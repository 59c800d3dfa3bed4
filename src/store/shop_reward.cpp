// The product button's rewards.

#include "store/shop_reward.h"

#include "engine/core/engine.h"
#include "store/shop/shop_callback_view.h"
#include "store/shop_goods.h"

// The optional is filled here on first need, so ConfigureFrom, completion and the reward calls all
// work on one list whichever runs first.
PurchasedItems& ShopReward::Items() {
    if (!purchasedItems) purchasedItems.emplace();
    return *purchasedItems;
}

void ShopReward::ConfigureFrom(const plat::Product& product) {
    productId = product.id;
    // Earlier rewards go first; configuring the same button twice would otherwise leave both sets
    // listening, and one purchase would pay twice.
    shopBuyEvent.RemoveAllListeners();
    shop_goods::ConfigureRewards(shopBuyEvent, product, Items());
}

void ShopReward::OnPurchaseComplete(const plat::Product& product) {
    // Complete has to run before Show, because the window is given the same list that completion
    // works on.
    shop_goods::Complete(product, shopBuyEvent, Items());
    ShopCallbackView::Show(Items());
}

void ShopReward::OnPurchaseFailed(const plat::Product&, plat::PurchaseFailureReason reason) {
    ShopCallbackView::Show(std::string(plat::ToString(reason)));
}

// The amount becomes one ShopItem line: AddGems(500) hands ShopItem(gems, 500) to Credit with this
// button's list.
void ShopReward::AddGems(int gemsCount) {
    shop_goods::Credit(ShopItem(ShopItemIDs::gems, gemsCount), Items());
}

void ShopReward::AddAimBoost(int boostCount) {
    shop_goods::Credit(ShopItem(ShopItemIDs::aimBoost, boostCount), Items());
}

void ShopReward::AddColorBallBoost(int boostCount) {
    shop_goods::Credit(ShopItem(ShopItemIDs::colorBallBoost, boostCount), Items());
}

void ShopReward::AddExtraSwitchBallsBoost(int boostCount) {
    shop_goods::Credit(ShopItem(ShopItemIDs::extraSwitchBallsBoost, boostCount), Items());
}

void ShopReward::AddVip(int points) {
    shop_goods::Credit(ShopItem(ShopItemIDs::Vip, points), Items());
}

ShopReward* ShopReward::Find(eng::Engine& engine, const std::string& productId) {
    for (ShopReward* reward : engine.FindComponents<ShopReward>()) {
        // The first match wins when several buttons sell one product.
        if (reward->productId == productId) return reward;
    }
    return nullptr;
}
