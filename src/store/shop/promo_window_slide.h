#pragma once
// PromoWindowSlide: fills the shop's promotion slot with the promotional offer's window. It forwards the
// shop's show and hide to the PromoOfferView on the same object (which refreshes the time left and
// slides the window) and remembers whether the window is up.

#include "engine/core/component.h"
#include "store/shop/shop_promo_window.h"

class PromoWindowSlide : public eng::Component, public ShopPromoWindow {
public:
    void ShowWindow() override;
    void HideWindow() override;
    bool WindowShown() const override { return shown_; }

private:
    bool shown_ = false;
};
