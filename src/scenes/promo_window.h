#pragma once
// The shop's promotion window: the offer's panel with what the product "promo" delivers, the time left,
// its price on the buy button and a close button. The shop scene builds it and wires the two buttons
// (buying "promo", closing); the window's PromoOfferView slides it in and out and keeps its label.

#include "engine/base/math.h"

namespace eng {
class Button;
class Object;
}  // namespace eng

namespace plat {
struct Product;
}

class PromoOfferView;

namespace promo_window {

// Where the window rests while hidden: above the top of the 720×1280 canvas.
inline constexpr eng::Vec2 kParked{0, -1400};

struct Parts {
    eng::Object* window = nullptr;       // "PromoWindow", holding the view
    PromoOfferView* view = nullptr;      // its label is "Timer/Label"
    eng::Button* buyButton = nullptr;    // "Buy": the shop buys "promo" on its click
    eng::Button* closeButton = nullptr;  // "Close": the shop hides the window or closes on its click
};

// Builds "PromoWindow" under `parent` at `parkedAt`, showing `promo`'s title, deliveries and price (a
// missing product shows the window without them, and its buy button is not interactable).
Parts Build(eng::Object* parent, const plat::Product* promo, eng::Vec2 parkedAt = kParked);

}  // namespace promo_window
