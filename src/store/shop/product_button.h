#pragma once
// ProductButton: a purchase button of the shop. Its click buys its product through the purchase
// service; the outcome reaches the button's ShopReward through the game's purchase listener.

#include <string>

#include "engine/core/component.h"

class ProductButton : public eng::Component {
public:
    std::string productId;

    // Plays "click" and starts the purchase.
    void Buy();
};
