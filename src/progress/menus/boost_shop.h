#pragma once
// BoostShop: the popup that sells one boost for gems when the player has none in stock. A boost button
// opens it with SetBoost; the buy button calls BuyBoost, which hands the price to the button's callback
// only when the player has the gems (the callback pays them) and opens the gem shop otherwise. Main
// thread only.

#include <array>
#include <functional>
#include <string>

#include "core/session_enums.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

class BoostShop : public eng::Component {
public:
    // Per boost kind, indexed by BoostType: the picture, the title, the description and the price in gems.
    std::array<std::string, 3> icons{"boost_extra", "boost_colorball", "boost_aim"};
    std::array<std::string, 3> titles{"Extra Bubble", "Colour Ball", "Long Aim"};
    std::array<std::string, 3> descriptions{"A third bubble waits in the launcher for the whole level.",
                                            "Your next bubble matches any colour.",
                                            "The aim line shows the whole bounce for the whole level."};
    std::array<int, 3> prices{30, 30, 30};
    // The widgets showing the chosen boost.
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Text> title;
    eng::Ref<eng::Text> description;
    eng::Ref<eng::Text> price;
    // The boost on offer.
    BoostType boostType = BoostType::AimBoost;
    // Called with the price once the player can pay it.
    std::function<void(int)> buySuccess;

    // Plays "click", shows the popup for `kind` (picture, title, description, price) and keeps `callback`.
    // An unknown kind logs an error and opens nothing.
    void SetBoost(BoostType kind, std::function<void(int)> callback);
    // Bound to the buy button: plays "click"; with enough gems hands the price to the callback and closes
    // the popup, otherwise opens the gem shop. The balance is never taken below 0 here.
    void BuyBoost();
    // Bound to the close button: closes the popup without buying.
    void CloseMenu();
};
