/*
 * Draws the offer's time left and its end, and slides the view when it is a window. A badge starts
 * the refresh coroutine in OnEnable, a window in ShowWindow; both go through StartRefreshing. The
 * coroutine calls RefreshView once per period, and Update calls it when the offer ends in between.
 * sawOffer_ records that the offer was still running when last seen, so Update reacts to the end
 * just once.
 */
#include "store/promo/promo_offer_view.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "sound/sound_base.h"
#include "store/promo/promo_offer.h"
#include "store/shop/window_slide.h"

void PromoOfferView::Awake() {
    // A window built hidden wakes when it is first shown, still where it rests.
    if (isWindow) originalPosition = object().LocalPosition();
}

void PromoOfferView::OnEnable() {
    // A view enabled after the end starts with false, so Update does nothing; a badge then gets
    // its end state from the first refresh.
    sawOffer_ = PromoOffer::IsPromoOfferAvailable;
    if (isWindow) return;
    originalPosition = object().LocalPosition();
    StartRefreshing();
}

void PromoOfferView::OnDisable() {
    StopRoutine(refreshing_);
    refreshing_ = {};
}

void PromoOfferView::Update() {
    // A purchase or the last second ends the offer between two refreshes: show it at once.
    if (sawOffer_ && !PromoOffer::IsPromoOfferAvailable) RefreshView();
}

void PromoOfferView::OpenPromoWindow() {
    sounds::Play(&SoundBase::click);
    PromoOffer::ShowPromoWindow();
}

void PromoOfferView::ShowWindow() {
    shown_ = true;
    window_slide::In(object());
    StartRefreshing();
}

void PromoOfferView::HideWindow() {
    // A badge has no resting place to slide to, so it ignores the call.
    if (!isWindow) return;
    shown_ = false;
    window_slide::Out(object(), originalPosition);
}

void PromoOfferView::RefreshView() {
    if (PromoOffer::IsPromoOfferAvailable) {
        sawOffer_ = true;
        if (eng::Text* label = ExpirationTimeLabel.Get())
            label->text = PromoOffer::GetExpirationLabel(shortExpirationLabel);
        return;
    }
    // Cleared first, so Update does not run the end state again in every later frame.
    sawOffer_ = false;
    StopRoutine(refreshing_);
    refreshing_ = {};
    if (isWindow)
        if (eng::Text* label = ExpirationTimeLabel.Get()) label->text = kOverText;
    if (canBeDisabled && object().ActiveInHierarchy()) object().SetActive(false);
}

void PromoOfferView::StartRefreshing() {
    // The Running test keeps a second ShowWindow from starting a second loop. An inactive object
    // starts none.
    if (refreshing_.Running() || !object().ActiveInHierarchy()) return;
    refreshing_ = StartRoutine(RefreshRoutine());
}

eng::Routine PromoOfferView::RefreshRoutine() {
    co_await eng::RealSeconds(kFirstRefresh);
    for (;;) {
        RefreshView();
        // RefreshView has already drawn the end state at this point, so the loop can finish.
        if (!PromoOffer::IsPromoOfferAvailable) co_return;
        co_await eng::RealSeconds(kRefreshPeriod);
    }
}
