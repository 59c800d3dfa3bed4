#pragma once
// ShopReward: the component on a product's purchase button that turns the completed purchase into
// goods. Its shopBuyEvent holds the product's reward calls (AddGems(500), AddColorBallBoost(3), …);
// completing runs them, records what was delivered in purchasedItems, stores "AdsFreeFromIap" and
// shows the thank-you window; a failure shows the failure window and credits nothing. Main thread.

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "platform/purchase/purchase_types.h"
#include "store/shop_buy_event.h"
#include "store/shop_item.h"

class ShopReward : public eng::Component {
public:
    // The product the button sells.
    std::string productId;
    ShopBuyEvent shopBuyEvent;
    // What the last completed purchase delivered; made on first use.
    std::optional<PurchasedItems> purchasedItems;

    // Sets the product and makes its configured rewards the listeners of shopBuyEvent.
    void ConfigureFrom(const plat::Product& product);

    // The completion sequence, then the thank-you window with what was delivered.
    void OnPurchaseComplete(const plat::Product& product);
    // The failure window with the reason; nothing is credited.
    void OnPurchaseFailed(const plat::Product& product, plat::PurchaseFailureReason reason);

    // The reward calls: each appends its line and credits the inventory.
    void AddGems(int gemsCount);
    void AddAimBoost(int boostCount);
    void AddColorBallBoost(int boostCount);
    void AddExtraSwitchBallsBoost(int boostCount);
    // VIP points: the line ShopItem(Vip, points) and the VIP status extended by `points` days.
    void AddVip(int points);

    // The live reward component for `productId`, or nullptr.
    static ShopReward* Find(eng::Engine& engine, const std::string& productId);

private:
    PurchasedItems& Items();
};
