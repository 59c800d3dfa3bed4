/*
 * Passes show and hide on to a sibling PromoOfferView; shown_ changes even when there is none.
 */
#include "store/shop/promo_window_slide.h"

#include "engine/core/object.h"
#include "store/promo/promo_offer_view.h"

void PromoWindowSlide::ShowWindow() {
    shown_ = true;
    if (auto* view = object().Get<PromoOfferView>()) view->ShowWindow();
}

void PromoWindowSlide::HideWindow() {
    shown_ = false;
    if (auto* view = object().Get<PromoOfferView>()) view->HideWindow();
}
